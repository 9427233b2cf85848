/*
 * Sums the children's widths and spacings, then places each child by its centre from the row's
 * left edge.
 */
#include "engine/ui/RowLayout.h"

#include "engine/assets/Fields.h"

void RowLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("fitWidth", fitWidth);
}

void RowLayout::Arrange(std::span<Object* const> children) {
    Object& object = GetObject();
    // Starts one spacing short because the loop adds one per child: widths 100 and 50 with spacing
    // 10 give -10 + 110 + 60 = 160.
    float width = children.empty() ? 0 : -spacing;
    for (const Object* child : children) width += child->Size().x + spacing;
    if (fitWidth) object.SetSize({width + 2 * padding.x, object.Size().y});

    const float middle = object.LocalRect().Center().y;
    float left = LeftEdge(width);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = children[i]->Size();
        Place(i, {left + size.x / 2, middle}, size);
        left += size.x + spacing;
    }
}
