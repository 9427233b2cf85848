#pragma once

#include <string>

#include "library/MyMonoBehaviour.h"

class Button;

// A button that leads to the home scene.
class ButtonHome : public MyLib::MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void SetOnClick_Btn();
    void OnClick_Home();

    Ref<Button> _btn;
    // Both the interstitial's placement and the name of the logged click.
    std::string _trackingContent;
};
