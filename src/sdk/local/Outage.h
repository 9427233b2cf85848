#pragma once

#include <string>

class ServicesFile;

// The switch "<section>.throws" of the services file, which makes every call of a local service throw.
class Outage {
public:
    Outage(ServicesFile& file, const std::string& section, std::string service);

    // Throws while the service is out of order.
    void Check() const;

private:
    bool isOut;
    std::string service;
};
