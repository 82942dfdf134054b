/*
 * Simulates Java class handles by recording what is done with them instead of running anything.
 * Making an AndroidJavaClass checks the platform and the list of installed classes; after that,
 * calls are appended to a shared log without further checks and return nothing. Tests add classes
 * first, run the code, then read handlesMade and calls.
 */
#include "Engine/AndroidJava.h"

#include "Engine/Application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

constexpr const char* kNotAndroid = "Android classes are only available on Android: ";
constexpr const char* kClassNotFound = "java.lang.ClassNotFoundException: ";
constexpr const char* kNoStaticField = "java.lang.NoSuchFieldError: ";

struct BridgeState {
    std::vector<std::string> classes {AndroidBridge::kPlayerClass};
    std::vector<std::string> handlesMade;
    std::vector<AndroidCall> calls;
};

BridgeState& state()
{
    static BridgeState bridge;
    return bridge;
}

} // namespace

AndroidJavaObject::AndroidJavaObject(std::string className)
    : className_(std::move(className))
{
}

void AndroidJavaObject::Call(const std::string& method, std::vector<std::string> args) const
{
    state().calls.push_back({className_, method, std::move(args), false});
}

AndroidJavaClass::AndroidJavaClass(std::string className)
    : AndroidJavaObject(std::move(className))
{
    // The messages use className_ because the parameter has been moved from. Both checks come
    // before the record, so handlesMade lists successful handles only.
    if (Application::platform() != RuntimePlatform::Android) throw std::runtime_error(kNotAndroid + className_);
    const auto& classes = state().classes;
    if (std::find(classes.begin(), classes.end(), className_) == classes.end())
        throw std::runtime_error(kClassNotFound + className_);
    state().handlesMade.push_back(className_);
}

void AndroidJavaClass::CallStatic(const std::string& method, std::vector<std::string> args) const
{
    state().calls.push_back({className_, method, std::move(args), true});
}

AndroidJavaObject AndroidJavaClass::GetStatic(const std::string& field) const
{
    // One static field exists, currentActivity on the player class; any other pair throws. The
    // read itself is not logged, but a later Call on the returned object is, with kActivityClass
    // as its target and isStatic false.
    if (className_ != AndroidBridge::kPlayerClass || field != "currentActivity")
        throw std::runtime_error(kNoStaticField + className_ + "." + field);
    return AndroidJavaObject(AndroidBridge::kActivityClass);
}

void AndroidBridge::AddClass(const std::string& className)
{
    // Adding a class twice does no harm, since the constructor only looks for a first match.
    state().classes.push_back(className);
}

const std::vector<std::string>& AndroidBridge::handlesMade()
{
    return state().handlesMade;
}

const std::vector<AndroidCall>& AndroidBridge::calls()
{
    return state().calls;
}

void AndroidBridge::Reset()
{
    // Assigning a fresh state brings back the player class through its initialiser. Lists obtained
    // earlier by reference from handlesMade or calls become empty too.
    state() = BridgeState {};
}

} // namespace Engine
