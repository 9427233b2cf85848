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
    static constexpr const char* ServiceName = "review";

    using Operation = std::shared_ptr<const ReviewOperation>;

    virtual ~ReviewSdk() = default;

    virtual Operation RequestReviewFlow() = 0;
    // Ends when the store's form has closed.
    virtual Operation LaunchReviewFlow(const std::string& reviewInfo) = 0;

    // What stands for a step whose call threw: one that has ended with an error.
    static Operation Failed() {
        return std::make_shared<const ReviewOperation>(ReviewOperation{.isDone = true, .hasError = true});
    }
};
