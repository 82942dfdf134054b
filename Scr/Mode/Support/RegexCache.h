#pragma once
// Regular expressions (ICU syntax, no options) compiled once per pattern text and kept for the
// process, tested against single UTF-16 units. Main thread only.

#include <string>

class RegexCache {
public:
    // Whether `pattern` matches anywhere in the one-unit text `unit`. An invalid pattern raises
    // ICU's error name (std::runtime_error) each time it is tested, and is not compiled again.
    static bool FindsIn(const std::string& pattern, char16_t unit);
};
