#pragma once
// UTF-8 texts of the UI as the UTF-16 units the UI lays out and types, and back; invalid input
// becomes U+FFFD either way.

#include <string>
#include <string_view>

namespace Engine::UI {

std::u16string Utf16Of(std::string_view text);
std::string Utf8Of(std::u16string_view units);

} // namespace Engine::UI
