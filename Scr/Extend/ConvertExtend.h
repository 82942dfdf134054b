#pragma once
// Texts to values of a type, through the type's own culture-invariant parse.

#include "Scr/Extend/TryParseExtend.h"

#include <optional>
#include <string>

class ConvertExtend {
public:
    // `val` parsed as `type`: none for none and for a text that does not parse. The types it
    // supports are those of ParseType: text, boolean, the integers of 8 to 64 bits of either sign,
    // and single and double precision numbers.
    static ParseValue ConvertType(const std::optional<std::string>& val, ParseType type);
};
