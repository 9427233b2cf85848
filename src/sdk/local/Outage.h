#pragma once

#include <string>

class ServicesFile;

// The switch "<section>.throws" of the services file, which makes every call of a local service throw.
class Outage {
public:
    Outage(ServicesFile& file, const std::string& section, std::string service);
    // A part of a service, such as a format of ads, which is out of order with the whole or by its own switch.
    Outage(ServicesFile& file, const std::string& section, const Outage& whole);

    // Throws while the service is out of order.
    void Check() const;

private:
    bool isOut;
    std::string service;
};
