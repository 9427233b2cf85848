#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Renderer;
class Skeleton;
class SpriteRenderer;

// The skin of a pen. It takes the pen's colour, and leans the way that it moves.
class Pen : public Component {
public:
    enum class DirectionState { Up, Down, Left, Right, Idle };

    // The name of a direction's animation.
    struct DirectionCode {
        void Describe(Fields& fields);

        DirectionState State = DirectionState::Up;
        std::string Code;
    };

    void Describe(Fields& fields) override;

    virtual void SetColorPen(Color color);
    // Does nothing for the state that was played last.
    void PlayAnimationPen(DirectionState state);
    // A move as far sideways as up or down counts as up or down.
    static DirectionState UpdateState(Vec3 last, Vec3 current);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine TintMesh(Color color);

    std::vector<DirectionCode> _codes;
    std::vector<Ref<SpriteRenderer>> changeColorElement;
    Ref<Renderer> _meshPen;
    Ref<Skeleton> anim;
    float _updateTime = 0.2f;
    Vec3 _lastPosition{0};
    DirectionState _lastState = DirectionState::Up;
    double _targetTime = 0;
};
