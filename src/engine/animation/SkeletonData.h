#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/render/Sprite.h"

// The bones, parts and animations of a figure, in the units of its SVG: y points down and degrees turn clockwise.
// content/README.md describes the files.
class SkeletonData : public Asset {
public:
    struct Bone {
        std::string name;
        // Always an earlier bone.
        std::optional<std::size_t> parent;
        Vec2 pivot{0};
    };
    struct Part {
        std::string id;
        AssetRef<Sprite> sprite;
        std::size_t bone = 0;
        float alpha = 1;
        bool isTinted = false;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        // One for each bone, and one for each part.
        std::vector<Motion> motions;
        std::vector<Track<float>> alphas;
    };

    // From "skeletons/<name>.json" and the SVG of the same name.
    static std::shared_ptr<SkeletonData> Load(const std::string& path);

    // Throws `ContentError` when there is none of that name.
    const Animation& GetAnimation(std::string_view name) const;

    Vec2 origin{0};
    std::vector<Bone> bones;
    // Back to front.
    std::vector<Part> parts;
    std::vector<Animation> animations;

private:
    friend class Skeleton;
    // In the SVG's units: worked out once, the first time that a figure asks for it.
    mutable std::optional<Rect> reach;
};
