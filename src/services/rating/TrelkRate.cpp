/*
 * Exposes one action that instantiates the popup template, with canvasTrans passed along, and
 * shows the new RateManager at once; each call makes another.
 */
#include "services/rating/TrelkRate.h"

#include "services/rating/RateManager.h"

void TrelkRate::Describe(Fields& fields) {
    fields.Required("ratePopup", ratePopup);
    fields.Optional("canvasTrans", canvasTrans);
    fields.Action("CallRatePopup", {this, &TrelkRate::CallRatePopup});
}

void TrelkRate::CallRatePopup() { Instantiate<Trelk::Rate::RateManager>(ratePopup, canvasTrans.Get()).ShowPopup(); }
