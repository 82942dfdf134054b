#pragma once
// Arrays shared between the shell and the scripts: a reference type that may be none,
// so a script's writes through its array object are seen by the C++ side.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
using Array = std::shared_ptr<std::vector<T>>;

using ByteArray = Array<uint8_t>;

template <class T>
Array<T> NewArray(size_t length)
{
    return std::make_shared<std::vector<T>>(length);
}

template <class T>
Array<T> NewArray(std::initializer_list<T> values)
{
    return std::make_shared<std::vector<T>>(values);
}

inline ByteArray BytesOf(std::string_view text)
{
    return std::make_shared<std::vector<uint8_t>>(text.begin(), text.end());
}

} // namespace Engine
