/*
 * Poses a figure's bones and draws its parts with them. OnFrame only moves the time on; Draw turns
 * that time into a pose, places the bones and adds the parts to the draw list. SetAnimation keeps
 * the last drawn pose and blends away from it. Bounds and Reach use the data instead of the drawn
 * pose, so they don't depend on Draw having run.
 */
#include "engine/animation/Skeleton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace {

constexpr float BlendSeconds = 0.12f;

const Affine FlipY = Affine::Scaling({1, -1});

// From the SVG's units to art units about the object.
Affine SvgToArt(const SkeletonData& data) { return FlipY * Affine::Moving(-data.origin); }

// Sprite points lie about the sprite's middle with y upwards: on a 200 by 100 sheet, (0, 0)
// becomes (100, 50).
Affine SpriteToSvg(const Sprite& sprite) { return Affine::Moving(sprite.SheetSize() / 2.0f) * FlipY; }

// From each bone's own units to the SVG's, in this pose; parents come first.
std::vector<Affine> PlacedBones(const SkeletonData& data, const std::vector<Displacement>& pose) {
    std::vector<Affine> placed;
    for (const SkeletonData::Bone& bone : data.bones) {
        const Displacement& moved = pose[placed.size()];
        // Read from the right: the pivot goes to zero, the bone is scaled and turned there, then
        // it returns to the pivot plus its move. A bone at rest therefore gives the identity.
        const Affine local = Affine::Moving(bone.pivot + moved.move) * Affine::Turning(moved.degrees) *
                             Affine::Scaling(moved.scale) * Affine::Moving(-bone.pivot);
        // The parent's matrix must already be in the list, which AddBone ensures by accepting only
        // earlier bones as parents.
        placed.push_back(bone.parent ? placed[*bone.parent] * local : local);
    }
    return placed;
}

// Poses looked at over each animation; the pens' leans are far smoother than this.
constexpr int ReachSteps = 30;

// Of the parts in every pose that the animations take, in the SVG's units.
Rect ReachOf(const SkeletonData& data) {
    Rect box = Rect::At(data.origin);
    std::vector<Displacement> pose(data.bones.size());
    const auto take = [&] {
        const std::vector<Affine> placed = PlacedBones(data, pose);
        for (const SkeletonData::Part& part : data.parts)
            box = box.With(placed[part.bone] * SpriteToSvg(*part.sprite) * part.sprite->Bounds());
    };
    // The rest pose counts too, and is the only one when the data has no animations.
    take();
    for (const SkeletonData::Animation& animation : data.animations) {
        for (int step = 0; step <= ReachSteps; ++step) {
            const float at = animation.duration * static_cast<float>(step) / ReachSteps;
            for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = animation.motions[i].At(at);
            take();
        }
    }
    return box;
}

}  // namespace

void Skeleton::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("data", data);
    fields.Optional("animation", animationName);
    fields.Optional("loop", isLooping);
    fields.Optional("timeScale", timeScale);
}

void Skeleton::OnCreate() {
    // An animation set by code before this call is kept.
    if (!animation && !animationName.empty()) SetAnimation(animationName, isLooping);
}

void Skeleton::SetData(AssetRef<SkeletonData> newData) {
    data = std::move(newData);
    // The pointer leads into the old data, and the old poses may have another number of bones, so
    // both are dropped.
    animation = nullptr;
    animationName.clear();
    pose = poseBefore = {};
    blendLeft = 0;
    completed.Clear();
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
    // An unknown name throws here, before the current animation is touched.
    animation = &data->GetAnimation(name);
    animationName = animation->name;
    isLooping = loop;
    time = 0;
    startFrame = Time::FrameCount();
    hasEnded = false;
    // This may itself be a half-blended pose, so a change in the middle of a blend starts from
    // what was on screen.
    poseBefore = pose;
    // A figure that was not drawn yet has nothing to blend from.
    blendLeft = pose.bones.empty() ? 0 : BlendSeconds;
}

void Skeleton::OnFrame() {
    // This frame's time passed before the animation was set.
    if (!animation || startFrame == Time::FrameCount()) return;
    // The blend ignores timeScale and runs on even after the animation has ended.
    blendLeft = std::max(blendLeft - Time::Delta(), 0.0f);
    if (hasEnded) return;

    time = std::max(time + Time::Delta() * timeScale, 0.0);
    const double duration = animation->duration;
    if (time + Time::Tolerance < duration) return;
    hasEnded = !isLooping;
    time = isLooping ? std::fmod(std::max(time, duration), duration) : duration;
    // Raised last, because a listener may set another animation, and its fresh time must not be
    // overwritten here.
    completed.Raise();
}

void Skeleton::UpdatePose() {
    // back is the old pose's share: 0.03 s into the 0.12 s blend it is 0.75, and at 0 poseBefore
    // is not read.
    const float at = static_cast<float>(time), back = blendLeft / BlendSeconds;
    pose.bones.resize(data->bones.size());
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        pose.bones[i] = animation ? animation->motions[i].At(at) : Displacement();
        if (back > 0) pose.bones[i] = pose.bones[i].BlendedTo(poseBefore.bones[i], back);
    }
    pose.alphas.resize(data->parts.size());
    for (std::size_t i = 0; i < pose.alphas.size(); ++i) {
        const float rest = data->parts[i].alpha;
        pose.alphas[i] = animation ? animation->alphas[i].At(at, rest) : rest;
        if (back > 0) pose.alphas[i] = Lerp(pose.alphas[i], poseBefore.alphas[i], back);
    }
}

void Skeleton::PlaceBones() { placedBones = PlacedBones(*data, pose.bones); }

void Skeleton::Draw(const DrawContext& context) {
    if (!data) return;
    UpdatePose();
    PlaceBones();
    const Affine svgToScreen = context.toScreen * Affine::Scaling(Vec2(context.artUnit)) * SvgToArt(*data);
    const Color tinted = color * MaterialColor();
    for (std::size_t i = 0; i < data->parts.size(); ++i) {
        const SkeletonData::Part& part = data->parts[i];
        Color shade = part.isTinted ? tinted : color;
        shade.a *= Clamp01(pose.alphas[i]) * context.alpha;
        if (shade.a <= 0) continue;
        // From the right: sprite to SVG units, then the bone's pose, then art units about the
        // origin, then the screen.
        const Affine toScreen = svgToScreen * placedBones[part.bone] * SpriteToSvg(*part.sprite);
        context.list.AddSprite(part.sprite, part.sprite->Bounds(), toScreen, shade);
    }
}

Rect Skeleton::Bounds() const {
    if (!data) return Renderer::Bounds();
    Rect box = Rect::At(data->origin);
    for (const SkeletonData::Part& part : data->parts)
        box = box.With(SpriteToSvg(*part.sprite) * part.sprite->Bounds());
    return GetObject().WorldAffine() * Affine::Scaling(Vec2(1 / Sprite::ArtUnitsPerWorldUnit)) * SvgToArt(*data) * box;
}

Rect Skeleton::Reach() const {
    if (!data) return Rect::At({0, 0});
    // Sampling every animation is costly, so the result is kept in the data, where other figures
    // that share it find it.
    if (!data->reach) data->reach = ReachOf(*data);
    return Affine::Scaling(Vec2(1 / Sprite::ArtUnitsPerWorldUnit)) * SvgToArt(*data) * *data->reach;
}
