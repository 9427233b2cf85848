/*
 * Builds one spdlog logger with a terminal sink, a file sink, both or neither, and feeds it from
 * the engine's log.
 */
#include "engine/host/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/Log.h"

namespace {

// One older file of the same size is kept.
constexpr std::size_t MaxLogBytes = 1 << 20;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void OpenLog(const std::filesystem::path& dataDir, bool verbose) {
    const auto logger = std::make_shared<spdlog::logger>("vunkel");
    // Added before the file is tried, so that the warning about a missing file can reach the
    // terminal.
    if (verbose) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    try {
        using FileSink = spdlog::sinks::rotating_file_sink_st;
        if (!dataDir.empty())
            logger->sinks().push_back(std::make_shared<FileSink>(dataDir / "vunkel.log", MaxLogBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        logger->warn("There is no log file: {}", error.what());
    }
    // A pattern applies to the sinks present when it is set, so this follows both.
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // ToSpdlog gives nothing below info, so every line is flushed at once.
    logger->flush_on(spdlog::level::info);
    // A full disk is no reason to fill the terminal.
    logger->set_error_handler([](const std::string&) {});
    // The captured pointer keeps the logger alive after this function returns.
    Log::AddSink([logger](LogLevel level, std::string_view line) { logger->log(ToSpdlog(level), line); });
}
