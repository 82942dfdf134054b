#pragma once
// Calls a method of its own by name with arguments converted to the method's parameter types. It
// declares no such methods, so every call gives none; it is not reachable from scripts.

#include "Scr/Extend/TryParseExtend.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MethodExtend {
public:
    // The single instance, made on first use.
    static MethodExtend& obj();
    // The first method named `method` (in any case) whose parameters take `objs`, called on obj();
    // none when there is no such method.
    static ParseValue Invoke(std::string_view method, const std::vector<ParseValue>& objs);

private:
    struct Method {
        std::vector<ParseTypeRef> parameters;
        ParseValue (*call)(MethodExtend& self, const std::vector<ParseValue>& args);
    };
    // Lower-case name to the methods of that name; built on the first Invoke.
    static const std::unordered_map<std::string, std::vector<Method>>& dic();
};
