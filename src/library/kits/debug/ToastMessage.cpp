/*
 * Shows short Android toasts through Java calls. `ShowToastOnUiThread` stores the text on the
 * single instance and posts `ShowToast` to the activity's UI thread. The activity and its context
 * are fetched on the first frame, or sooner if a request comes before it. On other platforms a
 * request does nothing.
 */
#include "library/kits/debug/ToastMessage.h"

#include "engine/core/Log.h"

namespace MyLib {

void ToastMessage::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields.Optional("_toastString", _toastString);
    fields.Optional("_input", _input);
}

void ToastMessage::OnFirstFrame() {
    MonoSingleton::OnFirstFrame();
    if (Java::IsAndroid()) FetchActivity();
}

void ToastMessage::FetchActivity() {
    _currentActivity = Java::CurrentActivity();
    _context = _currentActivity.Call("getApplicationContext").As<JavaObject>();
}

void ToastMessage::ShowToastOnUiThread(std::string toastString) {
    if (!Java::IsAndroid()) return;
    const Ref<ToastMessage> instance = Instance();
    if (!instance) return;
    // One that this very call has made has not had its first frame.
    if (!instance->_currentActivity) instance->FetchActivity();
    // `ShowToast` takes no argument and reads this member, so the text must be stored before the
    // call is posted.
    instance->_toastString = std::move(toastString);
    instance->_currentActivity.Call("runOnUiThread", {Callback<>(instance.Get(), &ToastMessage::ShowToast)});
}

void ToastMessage::ShowToast() {
    Log::Info("{}: Running on UI thread", GetObject().name);
    const JavaClass toast("android.widget.Toast");
    const JavaObject text = JavaClass("java.lang.String").New({_toastString});
    // `makeText` only builds the toast; it appears through `show`.
    toast.CallStatic("makeText", {_context, text, toast.GetStatic("LENGTH_SHORT")}).As<JavaObject>().Call("show");
}

}  // namespace MyLib
