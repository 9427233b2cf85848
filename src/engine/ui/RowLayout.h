#pragma once

#include "engine/ui/Layout.h"

// Lines the children up from left to right, each at its own size, in the middle of the height.
class RowLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    // Makes its object as wide as the row: for the content of a scroll view.
    bool fitWidth = false;

private:
    void Arrange(std::span<Object* const> children) override;
};
