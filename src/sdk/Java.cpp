/*
 * Passes calls on Java objects and classes to their peers, and carries messages from the Java side
 * to components. A JavaClass holds its class as a JavaObject, so constructors, static methods and
 * static fields take the same path as calls on an instance.
 */
#include "sdk/Java.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/core/World.h"
#include "sdk/Sdk.h"

namespace {

// Owns the messages on their way, whose receivers are looked up only on arrival.
struct MessageCarrier : Entity {};

void Deliver(const std::string& objectName, const std::string& message, const std::string& text) {
    const Object* receiver = World::Find(objectName);
    auto* handler = receiver ? receiver->Get<JavaMessageHandler>() : nullptr;
    // The object may have gone, or have no handler, by the time the message arrives; the message
    // is then dropped with a warning.
    if (!handler) return Log::Warning("No object \"{}\" takes the message {}", objectName, message);
    handler->OnJavaMessage(message, text);
}

}  // namespace

JavaValue JavaObject::Call(const std::string& method) const { return Call(method, {}); }

JavaValue JavaObject::Call(const std::string& method, const JavaArguments& arguments) const {
    return Peer().Call(method, arguments);
}

JavaValue JavaObject::Get(const std::string& field) const { return Peer().Get(field); }

// Calls and field reads all come through here, so a null reference raises a JavaError instead of
// being dereferenced.
JavaPeer& JavaObject::Peer() const {
    if (!peer) throw JavaError("java.lang.NullPointerException");
    return *peer;
}

JavaClass::JavaClass(const std::string& name) : type(Sdk::Get<JavaBridge>().FindClass(name)) {}

JavaObject JavaClass::New() const { return New({}); }

JavaObject JavaClass::New(const JavaArguments& arguments) const {
    // Construction is an ordinary call under a reserved name; As throws if the result is not an
    // object.
    return type.Call(JavaPeer::Constructor, arguments).As<JavaObject>();
}

JavaValue JavaClass::CallStatic(const std::string& method) const { return type.Call(method); }

JavaValue JavaClass::CallStatic(const std::string& method, const JavaArguments& arguments) const {
    return type.Call(method, arguments);
}

JavaValue JavaClass::GetStatic(const std::string& field) const { return type.Get(field); }

// What a peer that does not override this answers to any method, under the name of Java's own
// error.
JavaValue JavaPeer::Call(const std::string& method, const JavaArguments&) {
    throw JavaError("java.lang.NoSuchMethodError: " + method);
}

JavaValue JavaPeer::Get(const std::string& field) { throw JavaError("java.lang.NoSuchFieldError: " + field); }

bool Java::IsAndroid() { return Device::Current().platform == Platform::Android; }

JavaObject Java::CurrentActivity() { return JavaClass(PlayerClass).GetStatic("currentActivity").As<JavaObject>(); }

JavaObject Java::Vibrator() {
    // Tested first, because CurrentActivity looks up a class, and that throws off Android.
    if (!IsAndroid()) return Sdk::Get<JavaBridge>().NewVibrator();
    return CurrentActivity().Call("getSystemService", {"vibrator"}).As<JavaObject>();
}

void Java::SendMessage(std::string objectName, std::string message, std::string text) {
    // The capture copies all three strings, as the parameters are gone by the time Deliver runs.
    Mailbox::Post({&AppSlot<MessageCarrier>(), [=] { Deliver(objectName, message, text); }});
}
