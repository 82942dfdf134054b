#pragma once
// Invoking a component's method by name, as authored data does (an animation event, a message):
// a behaviour lists the methods it offers, each with the parameter the data carries.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class GameObject;
class MonoBehaviour;

// None, or the event's int, float or text parameter.
using MessageArg = std::variant<std::monostate, int32_t, float, std::string>;

struct Message {
    std::string_view name;
    void (*invoke)(MonoBehaviour& receiver, const MessageArg& arg);
};

// Invokes the named method on every live behaviour of the object that offers it, enabled or not,
// in the order added, while the object is active in the hierarchy; a method that fails is logged and the others still
// run. False when none offers it.
bool SendMessage(GameObject& object, std::string_view name, const MessageArg& arg = {});

// The int parameter of a method that takes one; fails when the data carries another kind.
int32_t IntParameter(const MessageArg& arg);

} // namespace Engine
