#pragma once

#include "framework/catalogues/ModeType.h"
#include "library/events/EventChannels.h"
#include "screens/manager/ScreenBase.h"

class AudioClip;
class Button;

// The theme picker. It has neither music nor banners until the scene change that led here is done.
class SceneSelectMode : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFirstShow();
    void InitScene();
    void Choose(ModeType theme);

    Ref<Button> _btn1, _btn2;
    AssetRef<AudioClip> _bgmMain;
    AssetRef<MyLib::VoidEventChannelSO> _onLoadingDone;
    bool _isAlready = false;
};
