#pragma once
// The engine's bridge to Android classes, as a recording stand-in: a handle can be made only on
// Android and only to a class the install package holds; every handle made and every call is kept
// for tests to read. Main thread only.

#include <string>
#include <vector>

namespace Engine {

// One call through the bridge: the class or object it went to, the method and its texts.
struct AndroidCall {
    std::string target;
    std::string method;
    std::vector<std::string> args;
    bool isStatic = false;
};

class AndroidJavaObject {
public:
    void Call(const std::string& method, std::vector<std::string> args) const;
    const std::string& className() const { return className_; }

protected:
    friend class AndroidJavaClass;
    explicit AndroidJavaObject(std::string className);

    std::string className_;
};

class AndroidJavaClass : public AndroidJavaObject {
public:
    // Fails, as a missing class does on a device, when the class is not in the install package, and
    // off Android, where there are no Android classes at all.
    explicit AndroidJavaClass(std::string className);

    void CallStatic(const std::string& method, std::vector<std::string> args) const;
    // An object-valued static field.
    AndroidJavaObject GetStatic(const std::string& field) const;
};

// What the stand-in's install package holds, and what went through the bridge.
class AndroidBridge {
public:
    // The engine's own player class, whose static "currentActivity" is the running activity.
    static constexpr const char* kPlayerClass = "com.seashell.engine.Player";
    static constexpr const char* kActivityClass = "com.seashell.engine.PlayerActivity";

    // Puts a class into the install package (the engine's player class is always there).
    static void AddClass(const std::string& className);
    static const std::vector<std::string>& handlesMade();
    static const std::vector<AndroidCall>& calls();
    // Back to an install package with the player class only, and no records.
    static void Reset();
};

} // namespace Engine
