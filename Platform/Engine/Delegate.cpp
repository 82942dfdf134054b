/*
 * Implements delegates as immutable, shared invocation lists. Combining and removing build a new
 * list and leave their operands as they were, so copies held elsewhere do not change. An empty
 * delegate has no list at all, which is why a removal that leaves no entries returns a
 * default-constructed one.
 */
#include "Engine/Delegate.h"

namespace Engine {

bool MulticastDelegate::Entry::operator==(const Entry& other) const
{
    if (method != other.method) return false;
    if (target == other.target) return true;
    // Distinct target objects still match if they compare equal; a null target matches only
    // another null.
    return target && other.target && target->Equals(*other.target);
}

MulticastDelegate::MulticastDelegate(
    const DelegateType& type, std::shared_ptr<DelegateTarget> target, const void* method)
    : invocation_(std::make_shared<const Invocation>(Invocation {&type, {Entry {std::move(target), method}}}))
{
}

const std::vector<MulticastDelegate::Entry>& MulticastDelegate::Entries() const
{
    // A static list, so the returned reference stays valid for an empty delegate.
    static const std::vector<Entry> none;
    return invocation_ ? invocation_->entries : none;
}

MulticastDelegate MulticastDelegate::Combine(const MulticastDelegate& a, const MulticastDelegate& b)
{
    if (!a) return b;
    if (!b) return a;
    // Checked only when both sides have entries; an empty side has already returned the other one.
    if (a.GetType() != b.GetType()) throw std::invalid_argument(kDelegateTypeMismatch);
    Invocation combined {a.GetType(), a.Entries()};
    // Duplicates are kept: [A, B] with [A] gives [A, B, A].
    combined.entries.insert(combined.entries.end(), b.Entries().begin(), b.Entries().end());
    return MulticastDelegate(std::make_shared<const Invocation>(std::move(combined)));
}

// The entries of `b` must occur in `a` as one unbroken run: [A, B, C] without [B, C] leaves [A],
// while [A, C] is not found and `a` comes back unchanged.
MulticastDelegate MulticastDelegate::Remove(const MulticastDelegate& a, const MulticastDelegate& b)
{
    if (!a || !b) return a;
    const auto& from = a.Entries();
    const auto& run = b.Entries();
    auto found = std::search(from.begin(), from.end(), run.begin(), run.end());
    if (found == from.end()) return a;
    Invocation rest {a.GetType(), {}};
    rest.entries.insert(rest.entries.end(), from.begin(), found);
    rest.entries.insert(rest.entries.end(), found + static_cast<std::ptrdiff_t>(run.size()), from.end());
    if (rest.entries.empty()) return {};
    return MulticastDelegate(std::make_shared<const Invocation>(std::move(rest)));
}

MulticastDelegate MulticastDelegate::RemoveAt(size_t index) const
{
    // An index past the end returns the delegate unchanged.
    if (index >= Entries().size()) return *this;
    Invocation rest {GetType(), Entries()};
    rest.entries.erase(rest.entries.begin() + static_cast<std::ptrdiff_t>(index));
    if (rest.entries.empty()) return {};
    return MulticastDelegate(std::make_shared<const Invocation>(std::move(rest)));
}

bool operator==(const MulticastDelegate& a, const MulticastDelegate& b)
{
    // Order counts: [A, B] and [B, A] differ.
    return a.GetType() == b.GetType() && a.Entries() == b.Entries();
}

} // namespace Engine
