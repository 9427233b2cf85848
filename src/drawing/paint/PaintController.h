#pragma once

#include <vector>

#include "drawing/camera/Framing.h"
#include "drawing/level/Commands.h"
#include "drawing/level/LoopSound.h"
#include "drawing/paint/ColorContent.h"
#include "engine/core/Component.h"

class Level;
class LevelHost;
class PaintContent;
class PenControl;

// The paint phase: for each area in turn a colour is chosen, rubbed in and confirmed.
class PaintController : public Component, public IPaintHandle {
public:
    void Describe(Fields& fields) override;
    void Init(Level& owner, LayerMask layers);
    void InitLayerMask(LayerMask layers) { _levelLayer = layers; }
    void SetLevel(Level& owner);

    void StartGame();
    // The player's choice for the current area.
    void SetColor(Color color);
    // The current area was confirmed.
    void NextStep();
    void Undo(int area) override;
    void SetActiveHightlight(bool isActice);
    // Ends a press that is being held.
    void DisablePaint();
    // For a level that is being hidden.
    void Disable();
    void Clear();
    // Opens the colour popup at the end of the frame.
    Routine WaitToShow();

    LevelHost& Host() const;
    // The area to paint; their number once all are painted.
    int Index() const { return index; }
    // True unless a colour has been chosen and waits to be rubbed in.
    bool IsBlocked() const { return isBlock; }

    void ZoomIn(int area, float factor, Callback<> callback);
    View AreaView(int area, float factor) const;

    Ref<PenControl> pen;
    std::vector<Ref<PaintContent>> paintContents;
    // The palette of each area.
    std::vector<ColorContent> levelColor;

private:
    void OnFrame() override;
    void OnPress();
    void OnDrag();
    void OnRelease();
    void ShowColorPanel();
    void CalcucaltedMinMaxRange();
    bool HasAreaLeft() const { return index < std::ssize(paintContents); }
    void Finish();
    void EnableSoundPainting(bool isOn) const { _paintingSource.SetPlaying(isOn); }
    PaintContent& Current() const;

    LayerMask _levelLayer;
    bool isDown = false, isMouseDownlevel = false, isBlock = true;
    bool isCommandAdded = false;
    Ref<Level> level;
    int index = 0;
    Color currentColor;
    LoopSound _paintingSource;
    Ref<Camera> _cam;
    // The middle of all areas and the origin.
    Vec2 _center{0};
};
