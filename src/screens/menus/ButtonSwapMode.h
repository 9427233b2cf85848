#pragma once

#include <string>

#include "library/MyMonoBehaviour.h"

class Button;

// A button whose click does nothing. No scene places it.
class ButtonSwapMode : public MyLib::MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Ref<Button> _btn;
    std::string _trackingContent;
};
