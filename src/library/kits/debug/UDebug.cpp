#include "library/kits/debug/UDebug.h"

#include <map>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "library/kits/debug/ToastMessage.h"

namespace MyLib {

void EditorDebugger::Debug(const std::string& message, const Object* context) const {
    if (context) {
        Log::Info("{} ({})", message, context->Path());
    } else {
        Log::Info("{}", message);
    }
}

void AndroidDebugger::Debug(const std::string& message, const Object* context) const {
    ToastMessage::ShowToastOnUiThread(context ? message + " - " + context->name : message);
}

const IDebugger* UDebug::CurrentDebugger() {
    static const std::map<Platform, std::shared_ptr<const IDebugger>> _platformVsDebugger{
        {Platform::Android, std::make_shared<AndroidDebugger>()},
        {Platform::WindowsEditor, std::make_shared<EditorDebugger>()},
        {Platform::LinuxEditor, std::make_shared<EditorDebugger>()},
        {Platform::MacEditor, std::make_shared<EditorDebugger>()},
    };
    const auto found = _platformVsDebugger.find(Device::Current().platform);
    return found == _platformVsDebugger.end() ? nullptr : found->second.get();
}

void UDebug::Debug(const std::string& message, const Object* context) {
    if (const IDebugger* debugger = CurrentDebugger()) debugger->Debug(message, context);
}

}  // namespace MyLib
