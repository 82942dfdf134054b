#pragma once
// The open lists of the grid search and the route search: sorted by F through bisection on
// insert, a new entry behind those of equal F, popped from the front. The bisection reads each
// entry's F as it is now, so an entry whose F dropped after it went in stays where it is and
// steers later insertions exactly as it would in a plain list.

#include <cstddef>
#include <cstdint>
#include <vector>

// The place (0 to n) at which an entry of F `f` goes among n entries, the F of entry i being fAt(i).
template <class FAt>
size_t OpenListPlace(size_t n, int64_t f, FAt&& fAt)
{
    if (n == 0) return 0;
    size_t lo = 0;
    size_t hi = n;
    // Without a branch on the comparison, which no predictor can guess.
    while (hi - lo >= 2) {
        size_t mid = lo + (hi - lo) / 2;
        bool before = f < fAt(mid);
        hi = before ? mid : hi;
        lo = before ? lo : mid;
    }
    return f < fAt(lo) ? lo : lo + 1;
}

// An open list kept back to front, so that the pop and the insertions near the front move
// little. `fOf` reads an entry's current F.
template <class Entry>
class OpenList {
public:
    template <class FOf>
    void Insert(const Entry& e, FOf&& fOf)
    {
        size_t n = items_.size();
        size_t place = OpenListPlace(n, fOf(e), [&](size_t i) { return fOf(items_[n - 1 - i]); });
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(n - place), e);
    }
    Entry Pop()
    {
        Entry e = items_.back();
        items_.pop_back();
        return e;
    }
    bool Empty() const { return items_.empty(); }
    // Lets `fn` rewrite every entry in place (an entry may hold a copy of what fOf reads).
    template <class Fn>
    void ForEach(Fn&& fn)
    {
        for (auto& e : items_)
            fn(e);
    }
    void Clear() { items_.clear(); }

private:
    std::vector<Entry> items_;
};
