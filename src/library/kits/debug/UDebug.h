#pragma once

#include <string>

class Object;

namespace MyLib {

// Somewhere for debug output to go. `context` is the object that the message is about, or null.
class IDebugger {
public:
    virtual ~IDebugger() = default;
    virtual void Debug(const std::string& message, const Object* context) const = 0;
};

// Writes to the log.
class EditorDebugger : public IDebugger {
public:
    void Debug(const std::string& message, const Object* context) const override;
};

// Shows a toast.
class AndroidDebugger : public IDebugger {
public:
    void Debug(const std::string& message, const Object* context) const override;
};

// Debug output that goes where the platform can show it.
namespace UDebug {

// Null on a platform that has none.
const IDebugger* CurrentDebugger();
void Debug(const std::string& message, const Object* context = nullptr);

}  // namespace UDebug

}  // namespace MyLib
