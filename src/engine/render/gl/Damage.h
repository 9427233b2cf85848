#pragma once

#include "engine/render/gl/ShownItem.h"

// The parts of the window to draw again: a few boxes of whole pixels that do not overlap.
class Damage {
public:
    // All that may look different after the one list than after the other.
    static Damage Between(std::span<const ShownItem> before, std::span<const ShownItem> after);

    void Add(const Rect& box);
    // Leaves one box around them all.
    void Join();
    const std::vector<Rect>& Boxes() const { return boxes; }

private:
    void JoinClosestPair();

    std::vector<Rect> boxes;
};
