#pragma once

#include "services/Service.h"

// Owns the advertising zone at the bottom of the screen: the small native banner, and an MREC that comes and goes.
class MrecBannerController : public Service<MrecBannerController> {
public:
    static MrecBannerController& I() { return Instance(); }

    void Describe(Fields& fields) override;

    // The whole zone.
    void ShowBanner();
    // The native banner alone.
    void ShowSmallBanner();
    void HideBanner();

    void ShowBannerCustomRefresh();
    void ShowMREC();
    void HideMREC();
    // Until the next refresh.
    void CloseMrecBanner();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    Routine IE_Refresh();
    void Refresh();
    Routine IE_AutoClose();

    Ref<Object> _mrecBannerZone, _mrecBannerRect, _canvasRect;
};
