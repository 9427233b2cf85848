#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/LogLine.h"
#include "framework/MonoSingleton.h"
#include "screens/manager/PopupBase.h"
#include "screens/manager/ScreenBase.h"

// Knows a scene's screens and popups by their exact type. It hides them all when it is created, and on its first frame
// shows the theme picker, or a level that was requested. There is no stack: showing one leaves the others as they are.
class UIManager : public MonoSingleton<UIManager> {
public:
    void Describe(Fields& fields) override;

    // Each of these is empty for a type that is not registered; only `ShowScreen` logs that.

    template <class T>
    Ref<T> GetScreen() const {
        return Find<T>(dicScreens);
    }
    template <class T>
    Ref<T> ShowScreen() const {
        const Ref<T> screen = GetScreen<T>();
        if (!screen) Log::Write(LogLevel::Error, "Invalid screen " + TypeName<T>());
        return Shown(screen);
    }
    template <class T>
    Ref<T> HideScreen() const {
        return Hidden(GetScreen<T>());
    }
    template <class T>
    Ref<T> GetPopup() const {
        return Find<T>(dicPopups);
    }
    template <class T>
    Ref<T> ShowPopup() const {
        return Shown(GetPopup<T>());
    }
    template <class T>
    Ref<T> HidePopup() const {
        return Hidden(GetPopup<T>());
    }

    // Runs the action at once; the first time ever, under the paint tutorial.
    void ShowDrawTUT(const Callback<>& action);
    // The box of the world between the two corner markers.
    Rect GetMinMaxPositionPaint() const;
    // Hides the objects of `UIHide`; the next call shows them again.
    void OnHideUI();
    void OnRelease();
    void OnHideCollap();

    bool IsFirstTimeLoadGame = true;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnInit();
    // Saved: whether the paint tutorial has been shown.
    static bool _drawTUT();
    static void SetDrawTUT(bool isShown);

    template <class T, class Base>
    static Ref<T> Find(const std::map<std::string, Ref<Base>>& registered) {
        const auto found = registered.find(TypeName<T>());
        return found == registered.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    template <class T>
    static Ref<T> Shown(Ref<T> element) {
        if (element) element->OnShow();
        return element;
    }
    template <class T>
    static Ref<T> Hidden(Ref<T> element) {
        if (element) element->OnHide();
        return element;
    }

    std::vector<Ref<ScreenBase>> arrScreens;
    std::map<std::string, Ref<ScreenBase>> dicScreens;
    std::vector<Ref<PopupBase>> arrPopups;
    std::map<std::string, Ref<PopupBase>> dicPopups;
    Ref<Object> minPos, maxPos;
    std::vector<Ref<Object>> UIHide;
    bool isHide = false;
    // Content may set these; nothing reads them.
    Ref<Object> rectTransform;
    std::vector<Vec3> cornors = std::vector(4, Vec3(0));
};
