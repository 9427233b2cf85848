#pragma once

#include <string>

#include "library/MyMonoBehaviour.h"

namespace MyLib {

// The two ways to change the scene. Both return at once; a scene that cannot be loaded is an error in the log.
class Transition : public MyMonoBehaviour {
public:
    // With `isShowLoading`: runs `fadeIn`, holds the new scene back for the duration in real time, lets it in, and
    // runs `fadeOut`. Without, it only lets the scene in. Answers false when the scene cannot be loaded.
    static bool LoadLevel(const std::string& sceneName, float duration, bool isShowLoading, Callback<> fadeIn,
                          Callback<> fadeOut);
    // Fades to the colour, swaps the scene and fades back, in game time.
    static void LoadLevel(const std::string& level, float duration, Color color);

private:
    void OnCreate() override;
    Routine RunFade(std::string level, float duration, Color color);

    // Each change has its own canvas, so one that ends cannot take another's away.
    Ref<Object> _canvas, _overlay;
};

}  // namespace MyLib
