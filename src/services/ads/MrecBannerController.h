#pragma once

#include <optional>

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

    // How far the MREC, the zone's or the facade's, reaches up from the screen's bottom, in reference units.
    // None while it is hidden.
    std::optional<float> MrecTop() const;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    Routine IE_Refresh();
    void Refresh();
    Routine IE_AutoClose();
    void GiveWay();
    float UnitsPerPixel() const;

    Ref<Object> _mrecBannerZone, _mrecBannerRect, _canvasRect;
    // The facade has shown the MREC since the zone last hid it. `IsMrecShow` alone does not notice that hiding.
    bool hasGivenWay = false;
};
