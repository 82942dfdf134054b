#pragma once
// The language library's generic dictionary: a reference type (held by a shared pointer) that
// enumerates its entries in the order their keys were first added, as the language's does while
// nothing is removed.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace System::Collections {

template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    // The value under `key`, or null.
    V* Find(const K& key)
    {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }

    // A new key goes after the others; an existing one keeps its place.
    void Set(const K& key, V value)
    {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, std::move(value));
        else
            entries_[it->second].second = std::move(value);
    }

    void Clear()
    {
        entries_.clear();
        index_.clear();
    }
    size_t Count() const { return entries_.size(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

} // namespace System::Collections
