/*
 * Asks the review SDK for review info, then launches the flow with it, waiting for each operation
 * in turn. Both share one variable, so the last check catches a failure of either.
 */
#include "services/rating/InAppReview.h"

#include "sdk/ReviewSdk.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"

Routine InAppReview::RequestReview() {
    ReviewSdk::Operation step = Sdk::Ask<ReviewSdk>("RequestReviewFlow", ReviewSdk::Failed(),
                                                    [](ReviewSdk& sdk) { return sdk.RequestReviewFlow(); });
    co_await step->Done();
    if (!step->hasError) {
        const auto launch = [&step](ReviewSdk& sdk) { return sdk.LaunchReviewFlow(step->reviewInfo); };
        // The lambda reads reviewInfo from the first operation, before the assignment replaces it.
        step = Sdk::Ask<ReviewSdk>("LaunchReviewFlow", ReviewSdk::Failed(), launch);
        co_await step->Done();
    }
    if (step->hasError) Sdk::Get<StoreLink>().OpenAppPage();
}
