#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Text;

// Cycles a label through a list of strings while it is enabled.
class TextAnimLoop : public Component {
public:
    void Describe(Fields& fields) override;
    void StartLoop() { crLoop = Start(Loop()); }
    void StopLoop() { crLoop.Stop(); }

private:
    void OnEnable() override { StartLoop(); }
    void OnDisable() override { StopLoop(); }
    Routine Loop();

    Ref<Text> tmp;
    float interval = 0.1f;
    std::vector<std::string> textOrder;
    RoutineHandle crLoop;
};
