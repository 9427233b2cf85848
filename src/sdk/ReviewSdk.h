#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

// A step of a review, which ends on a later frame.
struct ReviewOperation {
    // Keep the operation while waiting for it.
    Wait Done() const {
        return Until([this] { return isDone; });
    }

    bool isDone = false;
    bool hasError = false;
    // What a request gives, and a launch needs.
    std::string reviewInfo;
};

// The store's in-app review.
class ReviewSdk {
public:
    using Operation = std::shared_ptr<const ReviewOperation>;

    virtual ~ReviewSdk() = default;

    virtual Operation RequestReviewFlow() = 0;
    // Ends when the store's form has closed.
    virtual Operation LaunchReviewFlow(const std::string& reviewInfo) = 0;
};
