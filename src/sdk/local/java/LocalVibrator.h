#pragma once

#include "sdk/Java.h"

// Android's vibrator service, played by `Device::rumble`. Each call ends the vibration before it.
class LocalVibrator : public JavaPeer {
public:
    JavaValue Call(const std::string& method, const JavaArguments& arguments) override;

private:
    // Milliseconds of stillness and of vibration in turn. After the last it goes on from `repeat`, if that is one.
    struct Pattern : Entity {
        void Play(std::size_t step);

        std::vector<std::int64_t> milliseconds;
        int repeat = -1;
    };

    void Vibrate(const JavaArguments& arguments);

    std::unique_ptr<Pattern> pattern;
};
