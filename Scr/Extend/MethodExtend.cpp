/*
 * Finds the overloads under the lower-cased name and tries them in table order, calling the first
 * whose parameter count matches and whose parameters accept all the arguments.
 */
#include "Scr/Extend/MethodExtend.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

MethodExtend& MethodExtend::obj()
{
    static MethodExtend theobject;
    return theobject;
}

const std::unordered_map<std::string, std::vector<MethodExtend::Method>>& MethodExtend::dic()
{
    // The class declares no callable methods besides Invoke, so the table stays empty.
    static const std::unordered_map<std::string, std::vector<Method>> table;
    return table;
}

ParseValue MethodExtend::Invoke(std::string_view method, const std::vector<ParseValue>& objs)
{
    auto found = dic().find(Lower(method));
    if (found == dic().end()) return std::monostate {};
    for (const Method& candidate : found->second) {
        if (candidate.parameters.size() != objs.size()) continue;
        // Made anew for each candidate, so values converted for an overload that failed partway
        // never reach the next one.
        std::vector<ParseValue> args(objs.size());
        bool fits = true;
        for (size_t i = 0; i < objs.size() && fits; ++i)
            fits = TryParseExtend::TryParse(candidate.parameters[i], objs[i], args[i]);
        if (fits) return candidate.call(obj(), args);
    }
    return std::monostate {};
}
