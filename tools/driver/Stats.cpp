/*
 * Collects frame times and draw calls between two reports, and sums them up as JSON.
 */
#include "Stats.h"

#include <sys/resource.h>

#include "engine/core/World.h"

namespace {

Json Percentiles(std::vector<float> times) {
    std::ranges::sort(times);
    const auto at = [&times](double share) {
        if (times.empty()) return 0.0;
        // The nearest rank, counted from 1: of 200 times, p50 is the 100th and p99 the 198th. With
        // at least one time and a share above 0 the rank is never 0.
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
        return std::round(times[rank - 1] * 1000.0) / 1000;
    };
    return Json::Members{{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

int PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts `ru_maxrss` in kilobytes. It is the peak of the whole process, which a report
    // does not reset.
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}  // namespace

void Stats::AddFrame(double logicMs, double frameMs) {
    logic.push_back(static_cast<float>(logicMs));
    frames.push_back(static_cast<float>(frameMs));
}

void Stats::AddDrawCalls(int count) { drawCallsMax = std::max(drawCallsMax, count); }

Json Stats::TakeReport() {
    Json report;
    // Counted before the exchange below empties `frames`.
    report.Set("frames", static_cast<int>(frames.size()));
    report.Set("logicMs", Percentiles(std::exchange(logic, {})));
    report.Set("frameMs", Percentiles(std::exchange(frames, {})));
    report.Set("drawCallsMax", std::exchange(drawCallsMax, 0));
    report.Set("objects", static_cast<int>(World::ObjectCount()));
    report.Set("peakMb", PeakMegabytes());
    return report;
}
