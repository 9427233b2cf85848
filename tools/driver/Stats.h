#pragma once

#include <vector>

#include "engine/core/Json.h"

// What the frames have cost.
class Stats {
public:
    void AddFrame(double logicMs, double frameMs);
    void AddDrawCalls(int count);
    // Of the frames since the last report.
    Json TakeReport();

private:
    std::vector<float> logic, frames;
    int drawCallsMax = 0;
};
