#pragma once

#include <map>
#include <set>

#include "sdk/ads/AdMediation.h"
#include "sdk/local/Outage.h"
#include "sdk/local/ads/AdSupply.h"
#include "sdk/local/ads/HouseView.h"

// What sets one mediated format apart from the others.
struct MediatedOffer {
    // Its section of the services file, and its name in an impression.
    std::string key, adFormat;
    double revenue = 0;
};

class LocalMediatedFullScreen : public MediatedFullScreen, public Entity {
public:
    // Out of order with the whole mediation, or by the switch in its own section.
    LocalMediatedFullScreen(ServicesFile& file, const Outage& mediation, MediatedOffer offer, bool isRewarded = false);

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;

private:
    Outage outage;
    MediatedOffer offer;
    AdSupply supply;
    bool isRewarded;
    // By ad unit.
    std::set<std::string> loading;
    std::map<std::string, AdResult> loaded;
};

class LocalMediatedView : public MediatedView, public Entity {
public:
    LocalMediatedView(ServicesFile& file, const Outage& mediation, MediatedOffer offer, HouseView::Kind kind);

    // A view that exists stays where it is, and loads again if it is empty.
    void Create(const std::string& adUnitId, AdViewPosition position) override;
    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override { outage.Check(); }
    void SetWidth(const std::string& adUnitId, float width) override;
    void UpdatePosition(const std::string& adUnitId, AdViewPosition position) override;
    void UpdatePosition(const std::string& adUnitId, Vec2 offset) override;
    void Show(const std::string& adUnitId) override;
    void Hide(const std::string& adUnitId) override;

private:
    HouseView& View(const std::string& adUnitId);

    Outage outage;
    MediatedOffer offer;
    AdSupply supply;
    HouseView::Kind kind;
    // By ad unit. What is asked of a view before its creation holds afterwards.
    std::map<std::string, HouseView> views;
    std::set<std::string> placed, loading;
};

// The ad mediation, filled with house cards. Its section of the services file is "mediation".
class LocalMediation : public AdMediation, public Entity {
public:
    explicit LocalMediation(ServicesFile& file);

    void SetUserId(const std::string&) override { outage.Check(); }
    // A start that fails is never answered. It reports once, however often it is asked.
    void Initialize() override;
    bool IsInitialized() const override;
    float ScreenDensity() const override;

    MediatedFullScreen& Interstitial() override { return interstitial; }
    MediatedFullScreen& Rewarded() override { return rewarded; }
    MediatedFullScreen& AppOpen() override { return appOpen; }
    MediatedView& Banner() override { return banner; }
    MediatedView& Mrec() override { return mrec; }

private:
    Outage outage;
    SdkStart start;
    LocalMediatedFullScreen interstitial, rewarded, appOpen;
    LocalMediatedView banner, mrec;
    bool isInitialized = false;
};
