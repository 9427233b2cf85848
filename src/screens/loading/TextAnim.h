#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Cycles its object's text through a list of strings, from its first frame on.
class TextAnim : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { Start(Cycle()); }
    Routine Cycle();

    std::vector<std::string> _contents;
    float _timeInterval = 0;
};
