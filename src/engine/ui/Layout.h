#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"

// Places its object's children, leaving out the inactive and the doomed. A child is moved only when its place
// changes, so a tween may play with it in between.
class Layout : public Component {
public:
    void Describe(Fields& fields) override;
    void Update();

    // Kept free at each side, and above and below.
    Vec2 padding{0};
    // Whether the children stand in the middle of the width, or start at the left.
    bool centered = true;

protected:
    virtual void Arrange(std::span<Object* const> children) = 0;
    // Where the children begin, if together they are this wide.
    float LeftEdge(float width) const;
    // Puts the child of that index into a box of the object's own space.
    void Place(std::size_t index, Vec2 center, Vec2 size);

private:
    struct Placed {
        Ref<Object> child;
        Rect box, parentRect;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Object*> members;
    std::vector<Placed> placed;
};
