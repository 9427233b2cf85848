/*
 * Answers questions about time, network and folders straight from the system, keeping nothing
 * between calls. Where the system has no answer, the network counts as not reachable and a folder
 * comes back empty.
 */
#include "engine/host/Machine.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <ctime>

namespace {

// An interface can be listed without an address, so the pointer is tested before its family is
// read.
bool LeadsOutside(const ifaddrs& entry) {
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::chrono::seconds Machine::UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Includes summer time if it holds now: 7200 for a place two hours ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

LocalTime Machine::LocalNow() { return LocalTime(std::chrono::seconds(std::time(nullptr)) + UtcOffset()); }

Reachability Machine::NetworkReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

    // A mobile link is the answer only if no other is found: with "wwan0" listed before "wlan0",
    // the loop goes on and returns LocalNetwork.
    Reachability reachability = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!LeadsOutside(*entry)) continue;
        // Mobile modems are named "wwan0" or "wwp0s20".
        if (!std::string_view(entry->ifa_name).starts_with("ww")) return Reachability::LocalNetwork;
        reachability = Reachability::CarrierNetwork;
    }
    return reachability;
}

std::filesystem::path Machine::ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::filesystem::path Machine::DataHome() {
    // An unset or relative value is passed over in favour of the home folder.
    if (auto dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome;
    const auto home = FromEnvironment("HOME");
    return home.empty() ? home : home / ".local/share";
}
