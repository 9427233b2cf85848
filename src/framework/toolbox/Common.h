#pragma once

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// Logging. A context is the object or component that a line is about, and may be null.
namespace Common {

inline void Log(std::string_view message) { ::Log::Write(LogLevel::Info, message); }

template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    ::Log::Info(format, first, rest...);
}

inline void LogWarning(std::string_view message, const Entity* context = nullptr) {
    ::Log::Warning("{}{}", context ? context->Path() + ": " : "", message);
}

template <class... Args>
void LogWarning(const Entity* context, fmt::format_string<const Args&...> format, const Args&... args) {
    LogWarning(fmt::format(format, args...), context);
}

// These two write only when the condition holds.
inline void Warning(bool condition, std::string_view message, const Entity* context = nullptr) {
    if (condition) LogWarning(message, context);
}

template <class... Args>
void Warning(bool condition, const Entity* context, fmt::format_string<const Args&...> format, const Args&... args) {
    if (condition) LogWarning(context, format, args...);
}

// These two throw `std::logic_error` unless it holds.
inline void Assert(bool condition, const std::string& message = "an assertion failed") {
    if (!condition) throw std::logic_error(message);
}

template <class First, class... Rest>
void Assert(bool condition, fmt::format_string<const First&, const Rest&...> format, const First& first,
            const Rest&... rest) {
    if (!condition) Assert(false, fmt::format(format, first, rest...));
}

}  // namespace Common
