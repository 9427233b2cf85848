#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Text;

// Cycles its object's text through a list of strings, from its first frame on.
class TextAnim : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Cycle()); }
    Routine Cycle();

    std::vector<std::string> _contents;
    float _timeInterval = 0;
    Ref<Text> _tmp;
    // The string to show next.
    std::size_t _id = 0;
};
