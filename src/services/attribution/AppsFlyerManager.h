/*
 * Declares the service that listens to the attribution SDK and raises one event for the rest of
 * the game.
 */
#pragma once

#include <string>

#include "sdk/AttributionSdk.h"
#include "services/Service.h"

// Starts the attribution SDK, and passes on the first conversion data of a launch.
class AppsFlyerManager : public Service<AppsFlyerManager>, public ConversionDataListener {
public:
    static CallbackList<const std::string&>& OnConversionDataSuccess();

    void Describe(Fields& fields) override;
    void Init();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnCreate() override { BecomeInstance(); }
    void WriteLog(const std::string& method, const std::string& text);

    std::string devKey;
    // Set by the first conversion data, not by Init, so a failed request leaves it false and later
    // data still gets through.
    bool _isInit = false;
};
