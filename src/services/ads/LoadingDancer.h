#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Makes its object's skeleton the next character of a list each time that the loading overlay shows.
class LoadingDancer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    // Paths, so that a character is loaded only when its turn comes.
    std::vector<std::string> cast;
    std::string animation;
    std::size_t turn = 0;
};
