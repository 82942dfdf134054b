#pragma once
// JSON text to the language library's plain values: objects become dictionaries, arrays lists,
// integers up to 2^53 and all fractions numbers, larger integers 64-bit integers. Nesting is
// limited, so a hostile document cannot exhaust the stack or the memory of the one who reads it.

#include "Engine/System/Collections/Generic/ObjectCollections.h"

#include <string_view>

class JsonDecoder {
public:
    static constexpr int kMaxDepth = 512;

    // Throws std::runtime_error naming the byte offset of the first fault.
    static System::Collections::Generic::ObjectValue Decode(std::string_view text);
};
