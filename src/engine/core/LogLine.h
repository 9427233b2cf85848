#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The log without its formatting, for the headers that everything includes: with `Log.h` and fmt kept out of them, a
// change to how lines are formatted rebuilds only the code that formats them.

class Entity;

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view line)>;

void AddSink(Sink sink);
void SetEnabled(bool isEnabled);
void Write(LogLevel level, std::string_view line);

// For an exception that the caller expected and has dealt with.
void Exception(const std::exception& error);

// For an exception that escaped from game code. Tests and the driver fail on these.
void Fault(const Entity* where, const std::exception& error);
// For a scene or a start-up that lacks what the game expects of it, which the game gets over. The line is a warning,
// and is kept with the faults, so that tests and the driver fail on it as well.
void SetUpFault(std::string line);
// The faults since the last call.
std::vector<std::string> TakeFaults();

}  // namespace Log

// Calls game code. An exception is logged as a fault of `where`, and ends that one call; the answer is then false.
template <class Call>
bool Guarded(const Entity* where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Fault(where, error);
        return false;
    }
}
