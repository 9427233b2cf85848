#pragma once

#include <vector>

#include "drawing/level/LoopSound.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

class Material;
class PenControl;
class PictureHost;
class Sprite;
class SpriteRenderer;
class SpriteRendererContent;

// The root of a painting picture: its areas are rubbed in one after the other, each in its own fixed colour.
// The step reached is saved in the player's profile.
class PaintingPictureLevel : public Component {
public:
    void Describe(Fields& fields) override;

    // The scene must have a `PictureHost`.
    void Initialized();
    // Past the last step, it shows the finished picture.
    void LoadLevel(int indexStep);
    // The current step was confirmed.
    void NextStep();
    bool IsCompletedLevel(int step) const { return step >= std::ssize(_listPaintContents); }
    void FillColorBeforeStep(int indexStep);

    // Only hiding moves the pen. The callback runs after the time that this takes.
    void ShowPen(bool isShowing, Callback<> onCompleted);
    // Frames the whole picture.
    void ZoomFit(Callback<> onCompleted);
    void UpdateSkinPen();
    void EnableSoundPainting(bool isEnable) const { _paintingSource.SetPlaying(isEnable); }

    // The picture in colour, and its lines alone.
    AssetRef<Sprite> GetIcon() const;
    AssetRef<Sprite> GetOutline() const;
    int Step() const { return _step; }
    SpriteRendererContent& Current() const;
    PenControl& Pen() const;

    // For building a template.
    void SetPenControl(PenControl& pen);
    void SetId(int id) { _id = id; }
    void SetIcon(SpriteRenderer& icon);
    void SetOutline(SpriteRenderer& outline);
    void AddSpriteRendererContent(SpriteRendererContent& step);
    void AddColor(Color color) { _listColors.push_back(color); }
    void ClearListData();
    // Takes each step's colour back into the list.
    void UpdateColor();
    const AssetRef<Material>& GetPlaidMaterial() const { return _materialPlaid; }

private:
    void OnFrame() override;
    void OnPress();
    void OnRelease();

    void ShowDisplay(bool isViewing);
    void StartStep();
    void Finish();
    void Leave();

    bool _isDown = false, _isMouseDownlevel = false, _isBlocked = true;
    AssetRef<Material> _materialPlaid;
    Ref<SpriteRenderer> _icon, _outline;
    std::vector<Ref<SpriteRendererContent>> _listPaintContents;
    std::vector<Color> _listColors;
    Ref<PenControl> _pen;
    int _step = 0, _id = 0;
    LoopSound _paintingSource;
    Ref<PictureHost> host;
};
