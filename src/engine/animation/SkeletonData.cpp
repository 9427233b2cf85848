/*
 * Builds a skeleton from a JSON file and the SVG beside it. The JSON is first read into plain
 * records that refer to each other by name; the Add functions then turn names into indices, so
 * that drawing needs no lookups. Bones come first, then parts, then animations, because each stage
 * searches the lists filled before it. A name that is not found throws a ContentError.
 */
#include "engine/animation/SkeletonData.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/render/raster/SvgFile.h"

namespace {

// An object whose members, whatever their names, are all of one type.
template <class T>
struct Named : std::vector<std::pair<std::string, T>> {};

template <class T>
void ParseValue(Named<T>& members, const Json& json) {
    for (const auto& member : json.AsObject()) {
        // The member is added first and then read in place, with its name as the context for
        // errors.
        T& value = members.emplace_back(member.first, T()).second;
        InContent(member.first, [&] { Codec<T>::Read(value, member.second, ReadContext()); });
    }
}

// The file's records, which refer to each other by name.

struct BoneEntry {
    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("parent", parent);
        fields.Required("pivot", pivot);
    }
    std::string name, parent;
    Vec2 pivot{0};
};

struct PartEntry {
    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("bone", bone);
        fields.Optional("alpha", alpha);
        fields.Optional("tint", tint);
    }
    std::string id, bone;
    float alpha = 1;
    bool tint = false;
};

struct PartTracks {
    void Describe(Fields& fields) { fields.Required("alpha", alpha); }
    Track<float> alpha;
};

struct AnimationEntry {
    void Describe(Fields& fields) {
        fields.Required("duration", duration);
        fields.Optional("bones", bones);
        fields.Optional("parts", parts);
    }
    float duration = 0;
    // Tracks by bone name; a bone left out keeps empty tracks.
    Named<Motion> bones;
    Named<PartTracks> parts;
};

struct SkeletonFile {
    void Describe(Fields& fields) {
        fields.Required("origin", origin);
        fields.Required("bones", bones);
        fields.Required("parts", parts);
        fields.Optional("animations", animations);
    }
    Vec2 origin{0};
    std::vector<BoneEntry> bones;
    std::vector<PartEntry> parts;
    Named<AnimationEntry> animations;
};

template <class T>
std::size_t IndexOf(const std::vector<T>& items, std::string T::*key, std::string_view name, std::string_view kind) {
    // The first match wins. In a list of a, b and c, the name c gives 2; kind serves only the
    // error text.
    const auto found = std::ranges::find(items, name, key);
    if (found == items.end()) throw ContentError(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<std::size_t>(found - items.begin());
}

void AddBone(SkeletonData& data, const BoneEntry& entry) {
    using Bone = SkeletonData::Bone;
    if (std::ranges::count(data.bones, entry.name, &Bone::name) > 0) throw ContentError("it is listed twice");
    Bone bone{.name = entry.name, .pivot = entry.pivot};
    // Only bones added so far are searched, so a parent has to be listed before its children. This
    // also rules out loops and a bone that is its own parent. Without a parent name, the bone is a
    // root.
    if (!entry.parent.empty()) bone.parent = IndexOf(data.bones, &Bone::name, entry.parent, "earlier bone");
    data.bones.push_back(std::move(bone));
}

void AddPart(SkeletonData& data, const PartEntry& entry, const SvgFile& svg, const std::string& svgPath) {
    const std::size_t bone = IndexOf(data.bones, &SkeletonData::Bone::name, entry.bone, "bone");
    // The part's id is also the id of its SVG element.
    AssetRef<Sprite> sprite = InContent(svgPath, [&] { return Sprite::FromSvgElements(svg, {entry.id}); });
    data.parts.push_back({entry.id, std::move(sprite), bone, entry.alpha, entry.tint});
}

void AddAnimation(SkeletonData& data, const std::string& name, const AnimationEntry& entry) {
    // Skeleton wraps the time with a remainder by the duration, which needs it above 0.
    if (entry.duration <= 0) throw ContentError("its duration must be above 0");
    SkeletonData::Animation animation{name, entry.duration};
    // There is one slot for each bone and part, in the data's order, because Skeleton reads them
    // by the same index. If only the third of three bones is animated, slots 0 and 1 stay empty.
    animation.motions.resize(data.bones.size());
    animation.alphas.resize(data.parts.size());
    for (const auto& [bone, motion] : entry.bones) {
        animation.motions[IndexOf(data.bones, &SkeletonData::Bone::name, bone, "bone")] = motion;
    }
    for (const auto& [part, tracks] : entry.parts) {
        animation.alphas[IndexOf(data.parts, &SkeletonData::Part::id, part, "part")] = tracks.alpha;
    }
    data.animations.push_back(std::move(animation));
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) {
    SkeletonFile file;
    Fields::Of(file).Read(Json::Parse(Content::ReadText(path)), ReadContext());
    // For example, skeletons/sleeper.json leads to skeletons/sleeper.svg.
    const std::string svgPath = std::filesystem::path(path).replace_extension(".svg");

    const auto data = std::make_shared<SkeletonData>();
    data->origin = file.origin;
    for (const BoneEntry& bone : file.bones) InContent("bone " + bone.name, [&] { AddBone(*data, bone); });
    // The file is read once, for the first part.
    std::optional<SvgFile> svg;
    for (const PartEntry& part : file.parts) {
        InContent("part " + part.id, [&] {
            // Without parts, the SVG is not read at all.
            if (!svg) InContent(svgPath, [&] { svg.emplace(Content::ReadText(svgPath)); });
            AddPart(*data, part, *svg, svgPath);
        });
    }
    // Must follow both loops above, since AddAnimation sizes its lists by the final number of
    // bones and parts.
    for (const auto& named : file.animations) {
        InContent("animation " + named.first, [&] { AddAnimation(*data, named.first, named.second); });
    }
    return data;
}

const SkeletonData::Animation& SkeletonData::GetAnimation(std::string_view name) const {
    // The result refers into the animations list, and Skeleton keeps a pointer to it, so the list
    // must not change once it is in use.
    return animations[InContent(Path(), [&] { return IndexOf(animations, &Animation::name, name, "animation"); })];
}
