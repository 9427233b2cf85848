#pragma once

#include <cstdint>
#include <string>

class Fields;

// What the two Java-side ad components send back, as JSON.
struct AdEventData {
    // The name of the message that carries it.
    static constexpr const char* Message = "OnAdEvent";

    void Describe(Fields& fields);

    std::string eventName;
    // These three come with "PaidEvent".
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    int precisionType = 0;
    std::string errorCode, message;
};
