/*
 * Matches a name against the methods each behaviour lists and invokes every match. The result
 * tells that a method was found, not that it succeeded, since it is set before the guarded call.
 */
#include "Engine/Message.h"

#include "Engine/GameObject.h"
#include "Engine/Guarded.h"
#include "Engine/MonoBehaviour.h"

#include <stdexcept>

namespace Engine {

namespace {

constexpr const char* kNotInt = "the method takes an int parameter";

} // namespace

bool SendMessage(GameObject& object, std::string_view name, const MessageArg& arg)
{
    if (!object.activeInHierarchy()) return false;
    bool received = false;
    for (const auto& behaviour : object.GetComponents<MonoBehaviour>()) {
        for (const Message& message : behaviour->Messages()) {
            // Liveness is tested per message because an earlier handler may have destroyed this
            // behaviour.
            if (message.name != name || !behaviour->IsAlive()) continue;
            received = true;
            Guarded([&] { message.invoke(*behaviour, arg); });
        }
    }
    return received;
}

int32_t IntParameter(const MessageArg& arg)
{
    // Nothing is converted: a float 2.0 throws as well.
    if (const auto* value = std::get_if<int32_t>(&arg)) return *value;
    throw std::invalid_argument(kNotInt);
}

} // namespace Engine
