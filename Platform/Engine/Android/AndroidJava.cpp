/*
 * Routes each method call and field read on a Java handle through AndroidBridge::Send, which
 * checks the platform, records the request and asks the installed script for the answer. Script,
 * records and left-out classes share one static state, so they carry over from one test to the
 * next until Reset.
 */
#include "Engine/Android/AndroidJava.h"

#include "Engine/Application.h"

#include <set>

namespace Engine {

namespace {

constexpr const char* kClassNotFound = "java.lang.ClassNotFoundException: ";

struct BridgeState {
    AndroidBridge::Script script;
    std::vector<AndroidBridge::Request> requests;
    std::set<std::string> leftOut;
    std::vector<std::string> classesMade;
};

BridgeState& State()
{
    static BridgeState state;
    return state;
}

} // namespace

JavaValue AndroidJavaObject::Call(const std::string& method, std::vector<JavaValue> args)
{
    // The request's target is a plain pointer that does not keep the handle alive; the class name
    // is copied, so a kept record still tells which class was meant.
    return AndroidBridge::Send({this, className_, AndroidBridge::Kind::Call, method, std::move(args)});
}

JavaValue AndroidJavaObject::Get(const std::string& field)
{
    return AndroidBridge::Send({this, className_, AndroidBridge::Kind::Get, field, {}});
}

AndroidJavaClass::AndroidJavaClass(std::string className)
    : AndroidJavaObject(std::move(className))
{
    if (Application::platform() != RuntimePlatform::Android) throw AndroidJavaException(kNoAndroidBridge);
    BridgeState& s = State();
    // The parameter was moved from and hides the className() method, hence this->. A refused class
    // throws before it is added to classesMade.
    if (s.leftOut.count(this->className())) throw AndroidJavaException(kClassNotFound + this->className());
    s.classesMade.push_back(this->className());
}

JavaValue AndroidJavaClass::CallStatic(const std::string& method, std::vector<JavaValue> args)
{
    return AndroidBridge::Send({this, className(), AndroidBridge::Kind::CallStatic, method, std::move(args)});
}

JavaValue AndroidJavaClass::GetStatic(const std::string& field)
{
    return AndroidBridge::Send({this, className(), AndroidBridge::Kind::GetStatic, field, {}});
}

void AndroidBridge::SetScript(Script script)
{
    State().script = std::move(script);
}

const std::vector<AndroidBridge::Request>& AndroidBridge::requests()
{
    return State().requests;
}

JavaValue AndroidBridge::Send(Request request)
{
    if (Application::platform() != RuntimePlatform::Android) throw AndroidJavaException(kNoAndroidBridge);
    BridgeState& s = State();
    // Recorded before the script runs, so a request whose script throws is still listed, and
    // requests the script sends itself come after it.
    s.requests.push_back(request);
    // Copies: the script may send requests of its own, or replace itself.
    Script script = s.script;
    return script ? script(request) : JavaValue();
}

void AndroidBridge::LeaveOut(const std::string& className)
{
    // Affects handles made from now on; the list is read only in the AndroidJavaClass constructor.
    State().leftOut.insert(className);
}

const std::vector<std::string>& AndroidBridge::classesMade()
{
    return State().classesMade;
}

void AndroidBridge::Reset()
{
    State() = BridgeState();
}

} // namespace Engine
