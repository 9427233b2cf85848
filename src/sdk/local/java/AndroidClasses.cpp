/*
 * Plays the part of Android that the game reaches through Java, as tables of constructors, static
 * calls and constants registered on the bridge. The game takes the current activity from the
 * player class, builds an intent by chained calls and passes it to "startActivity", which ends in
 * the log and a toast. Strings, files and content addresses are objects that answer "toString", so
 * one helper can read them all as text.
 */
#include "sdk/local/java/AndroidClasses.h"

#include <filesystem>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "sdk/StoreLink.h"
#include "sdk/local/Toast.h"
#include "sdk/local/java/LocalJavaBridge.h"

namespace {

constexpr const char* ChooserAction = "android.intent.action.CHOOSER";

// A String, or what an object's "toString" gives.
std::string TextOf(const JavaValue& value) {
    return (value.Is<JavaObject>() ? value.As<JavaObject>().Call("toString") : value).As<std::string>();
}

// An object that is nothing but its text: a string, a file, an address.
JavaObject NewText(const std::string& text) {
    const auto object = std::make_shared<LocalJavaObject>();
    object->Define("toString", [text](const JavaArguments&) { return text; });
    return JavaObject(object);
}

// An action with a JSON record of its type, extras and flags, which is kept only to be printed. It
// must be owned by a shared_ptr, because Call hands out shared_from_this. NewIntent sees to that.
class Intent : public JavaPeer, public std::enable_shared_from_this<Intent> {
public:
    explicit Intent(std::string action) : action(std::move(action)) {}

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override {
        if (method == "getAction") return action;
        if (method == "toString") return details.IsNull() ? action : action + ' ' + details.Dump();
        if (method == "setAction") {
            action = TextOf(arguments.at(0));
        } else if (method == "setType") {
            details.Set("type", TextOf(arguments.at(0)));
        } else if (method == "putExtra") {
            // The value is stored as text at this moment. An intent put into another one is
            // flattened, so later changes to the inner one do not show in the outer.
            details.Set(TextOf(arguments.at(0)), TextOf(arguments.at(1)));
        } else if (method == "addFlags") {
            // Flags accumulate: adding 1 and then 2 records 3.
            details.Set("flags", flags |= arguments.at(0).As<int>());
        } else {
            return JavaPeer::Call(method, arguments);
        }
        // Each setter gives back this same intent, so that calls can be chained.
        return JavaObject(shared_from_this());
    }

private:
    std::string action;
    int flags = 0;
    Json details;
};

JavaObject NewIntent(const JavaArguments& arguments) {
    // The action is optional, since "setAction" can supply it later.
    return JavaObject(std::make_shared<Intent>(arguments.empty() ? "" : TextOf(arguments[0])));
}

// A chooser is itself an intent, with the wrapped intent and the title as extras, so StartActivity
// treats it like any other. The toast then names the chooser action, and the inner intent appears
// only in the log.
JavaObject CreateChooser(const JavaArguments& arguments) {
    const JavaObject chooser = NewIntent({ChooserAction});
    chooser.Call("putExtra", {"android.intent.extra.INTENT", arguments.at(0)});
    chooser.Call("putExtra", {"android.intent.extra.TITLE", arguments.at(1)});
    return chooser;
}

void StartActivity(const JavaArguments& arguments) {
    const auto& intent = arguments.at(0).As<JavaObject>();
    Log::Info("[Android] startActivity {}", TextOf(intent));
    ShowLocalToast(TextOf(intent.Call("getAction")));
}

// The context is made once and captured, so repeated calls give the same object. It has no methods
// of its own.
JavaObject NewActivity(const JavaObject& vibrator) {
    const JavaObject context(std::make_shared<LocalJavaObject>());
    const auto activity = std::make_shared<LocalJavaObject>();
    activity->Define("getApplicationContext", [context](const JavaArguments&) { return context; });
    activity->Define("getPackageName", [](const JavaArguments&) { return PackageIdentifier; });
    activity->Define("getSystemService", [vibrator](const JavaArguments& arguments) {
        return TextOf(arguments.at(0)) == "vibrator" ? vibrator : JavaObject();
    });
    // The callback is posted to the mailbox rather than run inside the call. The argument has to
    // hold a `Callback<>`.
    activity->DefineVoid("runOnUiThread",
                         [](const JavaArguments& arguments) { Mailbox::Post(arguments.at(0).As<Callback<>>()); });
    activity->DefineVoid("startActivity", StartActivity);
    return JavaObject(activity);
}

// Only prepares the toast, and "show" displays it. The text is the second argument, after the
// context, and is read now. The duration is not used.
JavaObject MakeToast(const JavaArguments& arguments) {
    const auto toast = std::make_shared<LocalJavaObject>();
    toast->DefineVoid("show", [text = TextOf(arguments.at(1))](const JavaArguments&) { ShowLocalToast(text); });
    return JavaObject(toast);
}

JavaObject GetUriForFile(const JavaArguments& arguments) {
    const std::filesystem::path file = TextOf(arguments.at(2));
    return NewText("content://" + TextOf(arguments.at(1)) + '/' + file.filename().string());
}

}  // namespace

void RegisterAndroidClasses(LocalJavaBridge& bridge) {
    // The activity is built once, so the game finds the same one, with the same vibrator, at each
    // read.
    bridge.DefineClass(Java::PlayerClass).Set("currentActivity", NewActivity(bridge.NewVibrator()));
    bridge.DefineClass("android.content.Intent")
        .Define(JavaPeer::Constructor, NewIntent)
        .Define("createChooser", CreateChooser)
        .Set("ACTION_SEND", "android.intent.action.SEND")
        .Set("EXTRA_STREAM", "android.intent.extra.STREAM")
        .Set("EXTRA_SUBJECT", "android.intent.extra.SUBJECT")
        .Set("EXTRA_TEXT", "android.intent.extra.TEXT")
        .Set("FLAG_GRANT_READ_URI_PERMISSION", 1);
    bridge.DefineClass("android.widget.Toast").Define("makeText", MakeToast).Set("LENGTH_SHORT", 0);
    bridge.DefineClass("android.support.v4.content.FileProvider").Define("getUriForFile", GetUriForFile);
    // Both classes need only a constructor, which requires an argument and keeps its text.
    for (const char* name : {"java.lang.String", "java.io.File"}) {
        bridge.DefineClass(name).Define(
            JavaPeer::Constructor, [](const JavaArguments& arguments) { return NewText(TextOf(arguments.at(0))); });
    }
}
