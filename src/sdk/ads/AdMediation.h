#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

// The preset places of an ad view, row by row.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// In density-independent pixels.
inline constexpr Vec2 MrecSize{300, 250};

// One showing of a mediated ad that earned something.
struct AdImpression {
    std::string networkName, adUnitId, adFormat, placement;
    // In US dollars.
    double revenue = 0;
};

// The events that every mediated format has.
class MediatedFormat {
public:
    virtual ~MediatedFormat() = default;

    CallbackList<> onLoaded, onLoadFailed, onClicked;
    // With the ad unit.
    CallbackList<const std::string&, const AdImpression&> onRevenuePaid;
};

// The interstitial, the rewarded ad or the app-open ad. Each showing uses up one load.
class MediatedFullScreen : public MediatedFormat {
public:
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;

    CallbackList<> onDisplayed, onDisplayFailed, onHidden, onReceivedReward;
};

// The banner or the MREC: a view for each ad unit, which loads itself once created. Lengths are density-independent.
class MediatedView : public MediatedFormat {
public:
    virtual void Create(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    // The one length in screen pixels, as the engine reports the screen.
    virtual void SetWidth(const std::string& adUnitId, float width) = 0;
    virtual void UpdatePosition(const std::string& adUnitId, AdViewPosition position) = 0;
    // From the top left corner of the safe area to that of the view.
    virtual void UpdatePosition(const std::string& adUnitId, Vec2 offset) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;

    CallbackList<> onExpanded, onCollapsed;
};

// The ad-mediation SDK. Its events come on a later frame than the call that causes them.
class AdMediation {
public:
    static constexpr const char* ServiceName = "mediation";

    virtual ~AdMediation() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Screen pixels to a density-independent one.
    virtual float ScreenDensity() const = 0;

    virtual MediatedFullScreen& Interstitial() = 0;
    virtual MediatedFullScreen& Rewarded() = 0;
    virtual MediatedFullScreen& AppOpen() = 0;
    virtual MediatedView& Banner() = 0;
    virtual MediatedView& Mrec() = 0;

    CallbackList<> onInitialized;
};
