#include "engine/render/Mesh.h"

namespace {

// The most that a cap or a join turns from one triangle to the next, in radians.
constexpr float RoundStep = Pi / 10;

float Heading(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }
Vec2 Towards(float radians) { return {std::cos(radians), std::sin(radians)}; }

// A stroke is a strip along its line, two triangles to each piece, with round fans at its ends and on the outside of
// its sharper turns. Each corner says how far it lies from the strip's two sides in widths of the fading edge.
class StrokeBuilder {
public:
    StrokeBuilder(Mesh& mesh, float radius, float feather)
        : mesh(mesh), reach(radius + feather / 2), across(feather > 0 ? 2 * reach / feather : 0) {}

    void AddLine(const std::vector<Vec2>& points) {
        float heading = Heading(points[0], points[1]);
        AddFan(points[0], heading + Pi / 2, Pi);
        AddSection(points[0], Towards(heading + Pi / 2), false);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const float next = Heading(points[i], points[i + 1]);
            const float turn = std::remainder(next - heading, 2 * Pi);
            if (std::abs(turn) <= RoundStep) {
                AddSection(points[i], Towards(heading + turn / 2 + Pi / 2) / std::cos(turn / 2), true);
            } else {
                AddSection(points[i], Towards(heading + Pi / 2), true);
                // Inside the turn the two pieces overlap; outside, the fan fills the gap between them.
                AddFan(points[i], heading + (turn > 0 ? -Pi : Pi) / 2, turn);
                AddSection(points[i], Towards(next + Pi / 2), false);
            }
            heading = next;
        }
        AddSection(points.back(), Towards(heading + Pi / 2), true);
        AddFan(points.back(), heading - Pi / 2, Pi);
    }

    void AddFan(Vec2 center, float from, float turn) {
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / RoundStep));
        const auto middle = AddCorner(center, {across / 2, across / 2});
        for (int i = 0; i <= steps; ++i) {
            const float angle = from + turn * static_cast<float>(i) / static_cast<float>(steps);
            const auto rim = AddCorner(center + Towards(angle) * reach, {0, across});
            if (i > 0) Indices().insert(Indices().end(), {middle, rim - 1, rim});
        }
    }

    void Finish() {
        Indices().shrink_to_fit();
        mesh.vertices.shrink_to_fit();
        mesh.fades.shrink_to_fit();
    }

private:
    std::vector<std::uint32_t>& Indices() { return mesh.subMeshes.front(); }

    std::uint32_t AddCorner(Vec2 at, Vec2 fade) {
        mesh.vertices.emplace_back(at, 0);
        if (across > 0) mesh.fades.push_back(fade);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }

    // From the line's left side to its right, joined to the section before it when `isJoined`.
    void AddSection(Vec2 center, Vec2 leftward, bool isJoined) {
        const std::uint32_t left = AddCorner(center + leftward * reach, {0, across});
        AddCorner(center - leftward * reach, {across, 0});
        if (isJoined) Indices().insert(Indices().end(), {left - 2, left - 1, left + 1, left - 2, left + 1, left});
    }

    Mesh& mesh;
    // How far the strip reaches to each side of the line, and how many widths of the fading edge that is twice over:
    // none where the edge does not fade.
    float reach, across;
};

}  // namespace

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Rect bounds = Rect::At(Vec2(vertices.front()));
    for (const Vec3& vertex : vertices) bounds = bounds.With(Vec2(vertex));
    return bounds;
}

AssetRef<Mesh> MakeTriangleMesh(std::span<const Vec2> corners) {
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    std::vector<std::uint32_t>& indices = mesh->subMeshes.emplace_back();
    indices.reserve(corners.size());
    mesh->vertices.reserve(corners.size());
    for (const Vec2 corner : corners) {
        indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
        mesh->vertices.emplace_back(corner, 0);
    }
    return mesh;
}

AssetRef<Mesh> MakeStrokeMesh(std::span<const Vec2> points, float radius, float feather) {
    std::vector<Vec2> line(points.begin(), points.end());
    line.erase(std::unique(line.begin(), line.end()), line.end());
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->subMeshes.emplace_back();
    StrokeBuilder builder(*mesh, radius, feather);
    if (line.size() == 1) builder.AddFan(line.front(), 0, 2 * Pi);
    if (line.size() > 1) builder.AddLine(line);
    builder.Finish();
    return mesh;
}
