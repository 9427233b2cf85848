#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/render/Renderer.h"

// An animated figure that stands on its object's origin, in the scene or in the UI. It follows game time, and its
// tinted parts take the material's "_Color". Content: {"data": "skeletons/sleeper.json", "animation": "idle"}, and
// optionally "loop" (true) and "timeScale".
class Skeleton : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;
    // Of the figure at rest, in the scene.
    Rect Bounds() const override;
    // Of the figure in every pose that its animations take, in world units about its origin, as if its object stood
    // upright at the origin of the scene. Worked out from the data alone, so that it is the same with or without
    // drawing.
    Rect Reach() const;

    const AssetRef<SkeletonData>& Data() const { return data; }
    // Starts afresh, even with the same data: at rest, with no animation and no listener on `completed`.
    void SetData(AssetRef<SkeletonData> newData);

    // From its beginning, after a short blend. Without `loop` its last pose stays. Throws for an unknown name.
    void SetAnimation(std::string_view name, bool loop);
    // Empty while none has been set.
    const std::string& AnimationName() const { return animationName; }
    bool IsLooping() const { return isLooping; }

    float timeScale = 1;
    // Raised when the animation reaches its end, which a looping one does on every pass.
    CallbackList<> completed;

private:
    struct Pose {
        std::vector<Displacement> bones;
        std::vector<float> alphas;
    };

    void OnCreate() override;
    void OnFrame() override;
    void UpdatePose();
    void PlaceBones();

    AssetRef<SkeletonData> data;
    std::string animationName;
    bool isLooping = true;

    const SkeletonData::Animation* animation = nullptr;
    double time = 0;
    int startFrame = 0;
    bool hasEnded = false;
    float blendLeft = 0;
    // As last drawn, and as last drawn before this animation.
    Pose pose, poseBefore;
    std::vector<Affine> placedBones;
};
