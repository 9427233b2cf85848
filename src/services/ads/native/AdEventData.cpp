/*
 * Maps an event's JSON keys to fields, all of them optional, because events carry different sets
 * of them.
 */
#include "services/ads/native/AdEventData.h"

#include "engine/assets/Fields.h"

void AdEventData::Describe(Fields& fields) {
    fields.Optional("eventName", eventName);
    fields.Optional("valueMicros", valueMicros);
    fields.Optional("currencyCode", currencyCode);
    fields.Optional("precisionType", precisionType);
    fields.Optional("errorCode", errorCode);
    fields.Optional("message", message);
}
