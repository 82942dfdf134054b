/*
 * Folds a missing text and a failed parse into one empty value.
 */
#include "Scr/Extend/ConvertExtend.h"

ParseValue ConvertExtend::ConvertType(const std::optional<std::string>& val, ParseType type)
{
    ParseValue result;
    if (!val || !TryParseExtend::Parse(type, *val, result)) return std::monostate {};
    return result;
}
