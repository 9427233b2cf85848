#pragma once

#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "library/MyMonoBehaviour.h"

class Canvas;

namespace VunkelBeats {

class VunkelIcon;

// Holds the characters' icons, which the controller makes on the bar's first frame.
class BottomBar : public MyLib::MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    void Select(VunkelIcon& icon);
    void UnSelect() { _curVunkelIcon = nullptr; }

private:
    void OnFirstFrame() override;
    void InitContent();

    Ref<Object> _content;
    // The canvas in which the icons look for slots.
    Ref<Canvas> _graphicRaycast;
    Template _vunkelIconPref;
    Ref<VunkelIcon> _curVunkelIcon;
    // For a tutorial, which the bar does not have.
    Ref<Object> _hand;
    Sequence _tutorialSeq;
};

}  // namespace VunkelBeats
