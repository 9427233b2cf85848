#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/level/Commands.h"
#include "engine/audio/AudioClip.h"
#include "framework/catalogues/ModeType.h"
#include "framework/pool/PoolElement.h"

class BlueprintController;
class DrawController;
class LevelHost;
class PaintController;
class SpriteRenderer;

// The root of one picture. It joins the draw phase to the paint phase, and keeps the steps that can be taken back.
class Level : public PoolElement {
public:
    void Describe(Fields& fields) override;

    // Drawing starts at the end of this frame. The scene must have a `LevelHost`.
    void Init(ModeType modeType, int indexLevel, AssetRef<AudioClip> soundEnding, Callback<bool> onSuccess);
    // Tells it that its object was shown or hidden.
    void ChangeState(bool isEnable);
    // Ends a press that is being held.
    void DisableLevel();
    // Gives its pooled pieces back; call it before destroying the level.
    void Clear();
    // Takes back the newest step, if there is one.
    void Undo();

    std::string GetName() const;
    int CountColorStep() const;
    const AssetRef<AudioClip>& SoundEnding() const { return _soundEnding; }
    int IndexLevel() const { return _indexLevel; }
    float ViewFactorDraw() const { return viewFactorDraw; }
    float ViewFactorPaintDone() const { return viewFactorPaintDone; }
    bool IsNew() const;

    void UpdatePen();
    void ClosePannelColor();
    void OnAddCollectionCallback(bool isSuccess);

    // For its controllers.

    LevelHost& Host() const;
    void AddCommand(std::unique_ptr<ICommand> command);
    // Puts the view and the blueprint back to before this stroke.
    void Undo(int index);
    void NextDrawStep(int index);
    void OnDoneDraw();
    void OnDonePaint();
    void Haptic() const;
    void ZoomIn(int index, Callback<> callback);
    void HighlightColorArea(int index, bool isOn);
    void SetEnableBlueprint(int index, bool isEnable);
    void SetColorBlueprint(int index, Color color);
    void DisableTemplateColor(int index);
    void ActiveLinerenderPath(int index, bool isEnable);

    std::string Name, SubName;
    // The layers that a press of the paint phase looks at.
    LayerMask LevelLayer;
    // The finished picture, on an inactive object.
    Ref<SpriteRenderer> Icon;
    Ref<DrawController> draw;
    Ref<PaintController> paint;
    Ref<BlueprintController> blueprint;
    // How far the camera stands back: during both phases, between them, and after the win.
    float viewFactorDraw = 1, viewFactorDrawDone = 1, viewFactorPaintDone = 1;
    // Raised with `IsNew` when the last area is confirmed. `Init` replaces its listeners.
    CallbackList<bool> OnSuccess;

private:
    Routine StartRoutine();
    void OnPictureFramed(int framing);
    void StartPaintIfDue();
    std::string NewLevelKey() const;
    void SetIsNew(bool isNew);

    ModeType _currentMode{};
    int _indexLevel = 0;
    AssetRef<AudioClip> _soundEnding;
    std::vector<std::unique_ptr<ICommand>> _commands;
    Ref<LevelHost> host;
    // The last stroke can be undone and drawn again while the camera still moves; only the newest framing counts.
    int framingCount = 0;
    bool isPaintDue = false;
};
