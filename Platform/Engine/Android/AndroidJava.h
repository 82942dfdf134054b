#pragma once
// The engine's bridge to Android classes: objects and classes of the Java side, whose calls and
// field reads go through one bridge. The stand-in's bridge records every call and answers from a
// script a test installs; without the Android platform identity there is no bridge, and every
// call fails with kNoAndroidBridge. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// The engine's Android player class; its static field "currentActivity" holds the running activity.
constexpr const char* kAndroidPlayerClass = "com.seashell.engine.EnginePlayer";
constexpr const char* kNoAndroidBridge = "AndroidJavaObject: no Android bridge on this platform";

class AndroidJavaObject;

// A value crossing the bridge: none, a Java int, long, boolean or string, or an object.
using JavaValue = std::variant<std::monostate, int32_t, int64_t, bool, std::string, std::shared_ptr<AndroidJavaObject>>;

// An exception thrown on the Java side, as the bridge raises it.
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidJavaObject : public std::enable_shared_from_this<AndroidJavaObject> {
public:
    explicit AndroidJavaObject(std::string className)
        : className_(std::move(className))
    {
    }
    virtual ~AndroidJavaObject() = default;

    const std::string& className() const { return className_; }

    JavaValue Call(const std::string& method, std::vector<JavaValue> args = {});
    JavaValue Get(const std::string& field);

private:
    std::string className_;
};

// A Java class, whose static members are reached through it. Making the handle looks the class
// up: there is none without the bridge, and a class the install package lacks fails as on a device.
class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(std::string className);

    JavaValue CallStatic(const std::string& method, std::vector<JavaValue> args = {});
    JavaValue GetStatic(const std::string& field);
};

class AndroidBridge {
public:
    enum class Kind { Call, Get, CallStatic, GetStatic };
    struct Request {
        const AndroidJavaObject* target;
        std::string className;
        Kind kind;
        std::string member;
        std::vector<JavaValue> args;
    };
    // The Java side as a test scripts it: answers a request, or throws AndroidJavaException.
    using Script = std::function<JavaValue(const Request&)>;

    // Without a script the bridge answers none to everything.
    static void SetScript(Script script);
    // Every request that reached the bridge, in order.
    static const std::vector<Request>& requests();
    static JavaValue Send(Request request);

    // Leaves a class out of the install package (every class is in it otherwise).
    static void LeaveOut(const std::string& className);
    // The class handles made, in order.
    static const std::vector<std::string>& classesMade();
    // No script, no records, every class in the package.
    static void Reset();
};

} // namespace Engine
