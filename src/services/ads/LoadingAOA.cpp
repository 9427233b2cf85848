/*
 * Switches an overlay on and off and fills its bar with a tween that can be replaced midway.
 */
#include "services/ads/LoadingAOA.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void LoadingAOA::Describe(Fields& fields) { fields.Required("_imgFill", _imgFill); }

void LoadingAOA::ShowLoading(bool /*isShowMrec*/, float timeLoading) {
    GetObject().SetActive(true);
    _imgFill->fillAmount = 0;
    _imgFill->Fill(1, timeLoading).SetClock(Clock::Real);
}

void LoadingAOA::ForceLoadingDone(float timeLoading) {
    // Otherwise two tweens would drive the same bar. The new one starts from the current fill, for
    // instance from 0.4 to 1.
    Tweens::Kill(*_imgFill);
    _imgFill->Fill(1, timeLoading).SetClock(Clock::Real);
}

void LoadingAOA::HideLoading() { GetObject().SetActive(false); }
