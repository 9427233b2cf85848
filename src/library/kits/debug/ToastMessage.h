#pragma once

#include <string>

#include "library/MonoSingleton.h"
#include "sdk/Java.h"

namespace MyLib {

// Shows short Android toasts.
class ToastMessage : public MonoSingleton<ToastMessage> {
public:
    void Describe(Fields& fields) override;

    // Does nothing off Android. A second call before the toast is built replaces its text.
    static void ShowToastOnUiThread(std::string toastString);
    // Only for Android's user-interface thread.
    void ShowToast();

private:
    void OnFirstFrame() override;
    void FetchActivity();

    std::string _toastString, _input;
    JavaObject _currentActivity, _context;
};

}  // namespace MyLib
