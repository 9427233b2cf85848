/*
 * Reads the switch once, at construction, so Check only tests a stored flag.
 */
#include "sdk/local/Outage.h"

#include <stdexcept>

#include "sdk/local/ServicesFile.h"

Outage::Outage(ServicesFile& file, const std::string& section, std::string service)
    : isOut(file.Get(section + ".throws", false)), service(std::move(service)) {}

Outage::Outage(ServicesFile& file, const std::string& section, const Outage& whole) : Outage(file, section, section) {
    // Copies the name too, so the error then names the whole service rather than the section.
    if (whole.isOut) *this = whole;
}

void Outage::Check() const {
    if (isOut) throw std::runtime_error("The " + service + " service is out of order");
}
