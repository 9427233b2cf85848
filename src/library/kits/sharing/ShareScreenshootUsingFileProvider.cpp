#include "library/kits/sharing/ShareScreenshootUsingFileProvider.h"

#include "engine/assets/Fields.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "sdk/Java.h"

namespace MyLib {

namespace {

constexpr const char* FileName = "screenshot.png";
constexpr const char* Subject = "My Vunkel picture";
constexpr const char* Message = "Look what I made in Vunkel!";
constexpr const char* ChooserTitle = "Share your picture";
// After the name of the package.
constexpr const char* AuthorityEnding = ".provider";
// The time given to the capture.
constexpr float CaptureSeconds = 0.5f;

JavaValue ContentAddress(const JavaObject& activity, const std::filesystem::path& file) {
    const std::string authority = activity.Call("getPackageName").As<std::string>() + AuthorityEnding;
    const JavaObject javaFile = JavaClass("java.io.File").New({file.string()});
    return JavaClass("android.support.v4.content.FileProvider")
        .CallStatic("getUriForFile", {activity, authority, javaFile});
}

}  // namespace

void ShareScreenshootUsingFileProvider::Describe(Fields& fields) {
    fields.Required("shareButton", shareButton);
    fields.Optional("texture", texture);
}

void ShareScreenshootUsingFileProvider::OnFirstFrame() {
    shareButton->onClick.Add(this, &ShareScreenshootUsingFileProvider::OnShareButtonClick);
}

void ShareScreenshootUsingFileProvider::OnFrame() { isFocus = Device::Current().hasFocus; }

void ShareScreenshootUsingFileProvider::OnDisable() {
    StopAllRoutines();
    isProcessing = false;
}

void ShareScreenshootUsingFileProvider::OnShareButtonClick() {
    screenshotName = FileName;
    shareSubject = Subject;
    shareMessage = Message;
    ShareScreenshot();
}

void ShareScreenshootUsingFileProvider::ShareScreenshot() {
    if (!isProcessing) Start(Share());
}

Routine ShareScreenshootUsingFileProvider::Share() {
    isProcessing = true;
    co_await EndOfFrame();
    const std::filesystem::path file = Device::Current().dataDir / screenshotName;
    // An earlier picture must not go out in place of one that could not be taken.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    ScreenCapture::Request(file);
    co_await GameSeconds(CaptureSeconds);
    try {
        if (Java::IsAndroid()) OpenShareSheet(file);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot share the screenshot: {}", error.what());
    }
    co_await Until([this] { return isFocus; });
    isProcessing = false;
}

void ShareScreenshootUsingFileProvider::OpenShareSheet(const std::filesystem::path& file) const {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("it was not taken");
    const JavaObject activity = Java::CurrentActivity();
    const JavaClass intents("android.content.Intent");
    const JavaObject intent = intents.New();
    intent.Call("setAction", {intents.GetStatic("ACTION_SEND")});
    intent.Call("putExtra", {intents.GetStatic("EXTRA_STREAM"), ContentAddress(activity, file)});
    intent.Call("setType", {"image/png"});
    intent.Call("putExtra", {intents.GetStatic("EXTRA_SUBJECT"), shareSubject});
    intent.Call("putExtra", {intents.GetStatic("EXTRA_TEXT"), shareMessage});
    intent.Call("addFlags", {intents.GetStatic("FLAG_GRANT_READ_URI_PERMISSION")});
    activity.Call("startActivity", {intents.CallStatic("createChooser", {intent, ChooserTitle})});
}

}  // namespace MyLib
