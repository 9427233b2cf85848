#pragma once

#include "services/Service.h"

// Runs the store's review for `PanelRating`, and falls back on the store's page.
class InAppReview : public Service<InAppReview> {
public:
    void StartRequestReview() { Start(RequestReview()); }

private:
    void OnCreate() override { BecomeInstance(); }
    Routine RequestReview();
};
