#pragma once

#include <string>

#include "library/MonoSingleton.h"

class Text;

namespace MyLib {

// Takes the pacing of frames over from the host, and shows their rate.
class FPSDisplay : public MonoSingleton<FPSDisplay> {
public:
    void Describe(Fields& fields) override;

    Ref<Text> fpsText;
    // 0 or less holds nothing back.
    float targetFrameRate = 60;
    // Whether the text shows.
    bool isDebug = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine WaitForNextFrame();
    void HoldUntilFrameTime() const;

    // Given to the host, so that it does not limit the rate itself.
    int _maxRate = 9999;
    // When this frame is to end, in seconds since start-up.
    double _currentFrameTime = 0;
    float _time = 0, _pollingTime = 0.5f;
    int _frameCount = 0;
    std::string _display = "{0} FPS";
};

}  // namespace MyLib
