#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

class JavaPeer;
class JavaValue;

using JavaArguments = std::vector<JavaValue>;

// An exception on the Java side, a call that it does not know, or any use of the bridge off Android.
class JavaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A reference to a Java object, released with its last copy. It throws when used null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer(std::move(peer)) {}

    explicit operator bool() const { return peer != nullptr; }
    JavaValue Call(const std::string& method) const;
    JavaValue Call(const std::string& method, const JavaArguments& arguments) const;
    JavaValue Get(const std::string& field) const;

private:
    JavaPeer& Peer() const;

    std::shared_ptr<JavaPeer> peer;
};

// A Java class by its full name: "android.content.Intent".
class JavaClass {
public:
    explicit JavaClass(const std::string& name);

    JavaObject New() const;
    JavaObject New(const JavaArguments& arguments) const;
    JavaValue CallStatic(const std::string& method) const;
    JavaValue CallStatic(const std::string& method, const JavaArguments& arguments) const;
    JavaValue GetStatic(const std::string& field) const;

private:
    JavaObject type;
};

// An argument or a result: nothing, a boolean, int, long, float, String, long[], Runnable or object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : value(value) {}
    JavaValue(int value) : value(value) {}
    JavaValue(std::int64_t value) : value(value) {}
    JavaValue(float value) : value(value) {}
    JavaValue(const char* value) : value(std::string(value)) {}
    JavaValue(std::string value) : value(std::move(value)) {}
    JavaValue(std::vector<std::int64_t> value) : value(std::move(value)) {}
    JavaValue(Callback<> runnable) : value(std::move(runnable)) {}
    JavaValue(JavaObject value) : value(std::move(value)) {}

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    // Throws for a value of another type.
    template <class T>
    const T& As() const {
        if (!Is<T>()) throw JavaError("A Java value is not of the type asked for");
        return std::get<T>(value);
    }

private:
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<std::int64_t>, Callback<>,
                 JavaObject>
        value;
};

// The far side of a reference: an instance, or a class with its static members. Each call throws `JavaError` here.
class JavaPeer {
public:
    // The name under which a class is asked for a new instance.
    static constexpr const char* Constructor = "<init>";

    virtual ~JavaPeer() = default;
    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments);
    virtual JavaValue Get(const std::string& field);
};

// The bridge to Android's Java objects.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // Throws `JavaError` for an unknown class, and for every class off Android.
    virtual JavaObject FindClass(const std::string& name) = 0;
    // Off Android: an object that takes the calls of Android's vibrator service, and plays them as the device can.
    virtual JavaObject NewVibrator() = 0;
};

// A component takes the messages that the Java side sends to its object by deriving from this.
struct JavaMessageHandler {
    virtual ~JavaMessageHandler() = default;
    virtual void OnJavaMessage(const std::string& message, const std::string& text) = 0;
};

namespace Java {

// The class whose static field "currentActivity" holds the game's activity.
inline constexpr const char* PlayerClass = "com.vunkel.player.GamePlayer";

bool IsAndroid();
JavaObject CurrentActivity();
// The activity's vibrator service, or off Android what stands in for it.
JavaObject Vibrator();
// For the Java side: on a later frame, hands the message to the handlers on the active object of that name.
void SendMessage(std::string objectName, std::string message, std::string text);

}  // namespace Java
