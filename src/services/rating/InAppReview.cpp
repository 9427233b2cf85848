#include "services/rating/InAppReview.h"

#include "sdk/ReviewSdk.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"

Routine InAppReview::RequestReview() {
    ReviewSdk::Operation step = Sdk::Get<ReviewSdk>().RequestReviewFlow();
    co_await step->Done();
    if (!step->hasError) {
        step = Sdk::Get<ReviewSdk>().LaunchReviewFlow(step->reviewInfo);
        co_await step->Done();
    }
    if (step->hasError) Sdk::Get<StoreLink>().OpenAppPage();
}
