#pragma once

#include "sdk/ReviewSdk.h"
#include "sdk/local/Outage.h"

class ServicesFile;

// Shows a `ReviewForm`. A request fails while the device is offline.
class LocalReview : public ReviewSdk, public Entity {
public:
    explicit LocalReview(ServicesFile& file);

    Operation RequestReviewFlow() override;
    Operation LaunchReviewFlow(const std::string& reviewInfo) override;

private:
    enum class Result { Success, RequestError, LaunchError };

    void Launch(const std::shared_ptr<ReviewOperation>& launch, const std::string& reviewInfo);

    Outage outage;
    float delay;
    Result result;
};
