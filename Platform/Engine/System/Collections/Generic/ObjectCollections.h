#pragma once
// The language library's dictionary from text to object and list of objects, holding the plain
// values a decoded document is made of: none, booleans, numbers, 64-bit integers, texts, and
// further dictionaries and lists.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace System::Collections::Generic {

class Dictionary_string_object;
class List_object;

using ObjectValue = std::variant<std::monostate, bool, double, int64_t, std::string,
    std::shared_ptr<Dictionary_string_object>, std::shared_ptr<List_object>>;

class Dictionary_string_object {
public:
    std::unordered_map<std::string, ObjectValue> items;
};

class List_object {
public:
    std::vector<ObjectValue> items;
};

} // namespace System::Collections::Generic
