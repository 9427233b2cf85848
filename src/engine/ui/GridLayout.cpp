/*
 * Works out the columns from the object's width, then the rows, then sets the object's height and
 * places each child. The width is only read, since the column count depends on it.
 */
#include "engine/ui/GridLayout.h"

#include "engine/assets/Fields.h"

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("footer", footer);
}

void GridLayout::Arrange(std::span<Object* const> children) {
    Object& object = GetObject();
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3.
    const std::size_t across = ColumnCount(), down = (children.size() + across - 1) / across;
    const Vec2 step = cellSize + spacing;
    // Each step includes a gap, so the one after the last cell is taken off. With no children that
    // would go below 0, hence the floor.
    const Vec2 block = glm::max(step * Vec2(across, down) - spacing, Vec2(0));
    object.SetSize({object.Size().x, block.y + 2 * padding.y + footer});

    // Read after `SetSize`, because the top edge depends on the new height.
    const Vec2 corner{LeftEdge(block.x), object.LocalRect().max.y - padding.y};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 inward = step * Vec2(i % across, i / across) + cellSize / 2.0f;
        Place(i, {corner.x + inward.x, corner.y - inward.y}, cellSize);
    }
}

std::size_t GridLayout::ColumnCount() const {
    if (columns > 0) return static_cast<std::size_t>(columns);
    // One gap is added because n cells have only n - 1 between them: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns. The result is at least 1, so `Arrange` can
    // divide by it.
    const float room = GetObject().Size().x - 2 * padding.x + spacing.x;
    return static_cast<std::size_t>(std::max(room / std::max(cellSize.x + spacing.x, 1.0f), 1.0f));
}
