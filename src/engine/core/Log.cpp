/*
 * Sends each line to the sinks and keeps a separate list of faults for `TakeFaults` to hand over.
 * Both live in one app slot. Switching the log off silences the sinks, but faults are still kept.
 */
#include "engine/core/Log.h"

#include <utility>

#include "engine/core/AppSlot.h"
#include "engine/core/Ref.h"

namespace {

// The player's program never takes its faults, and one may repeat every frame.
constexpr std::size_t MaxKeptFaults = 100;

struct LogState {
    std::vector<Log::Sink> sinks;
    std::vector<std::string> faults;
    bool isEnabled = true;
};

void KeepFault(std::string line) {
    auto& faults = AppSlot<LogState>().faults;
    // Once the list is full, the earliest faults stay and later ones are dropped, until
    // `TakeFaults` empties it.
    if (faults.size() < MaxKeptFaults) faults.push_back(std::move(line));
}

}  // namespace

void Log::AddSink(Sink sink) { AppSlot<LogState>().sinks.push_back(std::move(sink)); }
void Log::SetEnabled(bool isEnabled) { AppSlot<LogState>().isEnabled = isEnabled; }

void Log::Write(LogLevel level, std::string_view line) {
    // Lines written while the app slots do not exist are dropped, since the sinks live in one.
    if (!AppSlots::Exist() || !AppSlot<LogState>().isEnabled) return;
    for (const Sink& sink : AppSlot<LogState>().sinks) sink(level, line);
}

void Log::Exception(const std::exception& error) { Error("Exception: {}", error.what()); }

void Log::Fault(const Entity* where, const std::exception& error) {
    std::string line = fmt::format("Exception in {}: {}", where ? where->Path() : "a destroyed object", error.what());
    // Written first, because the next step moves the line away.
    Write(LogLevel::Error, line);
    KeepFault(std::move(line));
}

void Log::SetUpFault(std::string line) {
    Write(LogLevel::Warning, line);
    KeepFault(std::move(line));
}

std::vector<std::string> Log::TakeFaults() { return std::exchange(AppSlot<LogState>().faults, {}); }
