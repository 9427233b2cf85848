#pragma once

#include <string>

#include "engine/core/Callback.h"

class ServicesFile;

enum class AdResult {
    Fill,
    NoFill,
    // The answer is of no use: neither an ad nor an error, or an event that cannot be read.
    Broken,
    // A full-screen ad loads, and then cannot be shown.
    ShowFails,
};

// Plays the ad server for one format, as a section of the services file describes it.
class AdSupply {
public:
    static constexpr const char* NoFillMessage = "No fill.";
    static constexpr const char* ShowFailedMessage = "The ad could not be shown.";

    AdSupply(ServicesFile& file, const std::string& key);

    // Answers on a later frame. An empty ad unit never fills.
    void Request(const std::string& adUnitId, Callback<AdResult> onAnswer);

private:
    AdResult result;
    float delay;
    int failedLoadsLeft;
};

// Plays the start of an SDK, as a section of the services file describes it.
class SdkStart {
public:
    SdkStart(ServicesFile& file, const std::string& key);

    // Answers on a later frame, with whether it came up.
    void Attempt(Callback<bool> onAnswer);

private:
    float delay;
    int failedStartsLeft;
};

// Whether a load with this result gives an ad.
inline bool HasAd(AdResult result) { return result == AdResult::Fill || result == AdResult::ShowFails; }
