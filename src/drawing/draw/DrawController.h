#pragma once

#include <vector>

#include "drawing/camera/Framing.h"
#include "drawing/level/Commands.h"
#include "drawing/level/LoopSound.h"
#include "engine/core/Component.h"

class Level;
class PathContent;
class PenControl;

// The draw phase: the strokes in their order, each with a press of its own.
class DrawController : public Component, public IDrawHandle {
public:
    void Describe(Fields& fields) override;
    void Init(Level& level);
    void SetLevel(Level& level);

    void StartGame();
    void Undo(int index) override;
    // Ends a press that is being held.
    void DisableDraw();
    // For a level that is being hidden.
    void Disable();
    void Clear();
    void ActiveLinerenderPath(int index, bool isActive);
    void UpdatePen();

    // The stroke to draw; their number once all are drawn.
    int Index() const { return _index; }
    bool IsAllDrawn() const { return _index >= std::ssize(pathContents); }

    // Frames the strokes up to this one.
    void ZoomIn(int index, float factor, Callback<> callback);
    void FocusPicture(float factor, Callback<> callback);
    View StrokeView(int index, float factor) const;
    View PictureView(float factor) const;
    static Vec3 GetMaxSize(Vec3 a, Vec3 b) { return glm::max(a, b); }

    Ref<PenControl> pen;
    std::vector<Ref<PathContent>> pathContents;
    // An undo has happened since the last press on the level.
    bool IsUndoClicked = false;

private:
    void OnFrame() override;
    void OnPress();
    void OnDrag();
    void OnRelease();
    void CheckTriggerCommand();
    void NextPoint();
    void EnableSoundDrawing(bool isOn) const { _drawSource.SetPlaying(isOn); }
    PathContent& Current() const;

    bool isBlock = false, isDown = false, isMouseDownlevel = false;
    bool isCommandHasAddedAtThisSession = false;
    Ref<Level> _level;
    LoopSound _drawSource;
    int _index = 0;
    Ref<Camera> _cam;
};
