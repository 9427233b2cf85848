#pragma once

#include "engine/ui/Layout.h"

// Gives the children one size and sets them in rows from the top. It makes its object as high as the rows.
class GridLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    // With 0, as many as fit.
    int columns = 0;
    // More room below the last row.
    float footer = 0;

private:
    void Arrange(std::span<Object* const> children) override;
    std::size_t ColumnCount() const;
};
