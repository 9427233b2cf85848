#pragma once

#include "engine/core/Component.h"

// Owns the advertising zone at the bottom of the screen: the small native banner, and an MREC that comes and goes.
class MrecBannerController : public Component {
public:
    static MrecBannerController& I();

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
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine IE_Refresh();
    Routine IE_AutoClose();

    Ref<Object> _mrecBannerZone, _mrecBannerRect, _canvasRect;
};
