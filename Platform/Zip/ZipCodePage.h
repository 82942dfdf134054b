#pragma once
// The process-wide code page for entry names stored without the UTF-8 name flag, and the decoding
// of stored names into UTF-8. Any thread; the setting starts as UTF-8.

#include <string>
#include <string_view>

namespace Zip {

class ZipCodePage {
public:
    // An ICU converter name ("UTF-8", "GBK", "windows-1252"...); throws for an unknown one.
    static void SetDefault(const std::string& name);
    static std::string Default();

    // A stored name as UTF-8: as it is with the flag, else decoded from the default code page.
    // Bytes that do not decode become U+FFFD.
    static std::string Decode(std::string_view stored, bool utf8Flag);
};

} // namespace Zip
