/*
 * Leads from the home scene to one of two modes. Either click first requests the scene, then
 * reports the choice: it hides the MREC, asks for an interstitial and logs the scene's name. Only
 * the beat mode stops the music, and only the drawing mode passes a transition time above 0. The
 * loading event is bound and unbound in a pair, though its handler is empty.
 */
#include "screens/menus/SceneHome.h"

#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "library/scenes/SharedUIManager.h"
#include "screens/SceneNames.h"
#include "screens/Screens.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float DrawTransitionSeconds = 1;

// `placement` names the place of the ad, while `scene` is the value logged as the chosen mode.
void ReportChoice(const std::string& placement, const std::string& scene) {
    AdsManager::Instance().HideMRec();
    Screens::AskInterstitial(placement);
    AnalyticsManager::Instance().LogEvent("SelectMode", "ModeName", scene);
}

}  // namespace

void SceneHome::Describe(Fields& fields) {
    fields.Required("_btnDrawMode", _btnDrawMode);
    fields.Required("_btnBeatMode", _btnBeatMode);
    fields.Required("_onLoadingDone", _onLoadingDone);
}

void SceneHome::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    _btnDrawMode->onClick.Add(this, &SceneHome::OnClick_DrawMode);
    _btnBeatMode->onClick.Add(this, &SceneHome::OnClick_BeatMode);
}

void SceneHome::RegisterEvent() {
    MyMonoBehaviour::RegisterEvent();
    _onLoadingDone->OnEventRaised.Add(this, &SceneHome::InitScene);
}

void SceneHome::UnRegisterEvent() {
    MyMonoBehaviour::UnRegisterEvent();
    // Must mirror the `Add` above, with the same object and method, or the channel would keep
    // calling this component.
    _onLoadingDone->OnEventRaised.Remove(this, &SceneHome::InitScene);
}

void SceneHome::OnClick_DrawMode() {
    MyLib::SharedUIManager::Instance()->LoadScene(SceneNames::Drawing, DrawTransitionSeconds);
    ReportChoice("PanelHome_DrawMode", SceneNames::Drawing);
}

void SceneHome::OnClick_BeatMode() {
    MyLib::SharedUIManager::Instance()->LoadScene(SceneNames::MixBeats, 0);
    AudioManager::Instance().StopMusic();
    ReportChoice("PanelHome_BeatMode", SceneNames::MixBeats);
}
