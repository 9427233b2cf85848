#pragma once

#include "library/MyMonoBehaviour.h"
#include "library/events/EventChannels.h"

class Button;

// The home scene's choice between the drawing mode and the mix-beats mode.
class SceneHome : public MyLib::MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;
    void InitScene() {}

private:
    void OnFirstFrame() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnClick_DrawMode();
    void OnClick_BeatMode();

    Ref<Button> _btnDrawMode, _btnBeatMode;
    AssetRef<MyLib::VoidEventChannelSO> _onLoadingDone;
};
