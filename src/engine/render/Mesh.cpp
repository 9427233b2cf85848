#include "engine/render/Mesh.h"

namespace {

// The most that a cap or a join turns from one triangle to the next, in radians.
constexpr float RoundStep = Pi / 10;

float Heading(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }
Vec2 Towards(float radians) { return {std::cos(radians), std::sin(radians)}; }

// A stroke is a row of spokes, each from the line's middle through its solid part to the end of its fading edge.
class StrokeBuilder {
public:
    StrokeBuilder(Mesh& mesh, float radius, float feather)
        : mesh(mesh), solidRadius(std::max(radius - feather / 2, 0.0f)), outerRadius(radius + feather / 2) {}

    // Goes along the line's right side and round its far end.
    void AddSide(const std::vector<Vec2>& points) {
        float heading = Heading(points[0], points[1]);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const float next = Heading(points[i], points[i + 1]);
            AddJoin(points[i], heading - Pi / 2, std::remainder(next - heading, 2 * Pi));
            heading = next;
        }
        AddFan(points.back(), heading - Pi / 2, Pi);
    }

    void AddFan(Vec2 center, float from, float turn) {
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / RoundStep));
        for (int i = 0; i <= steps; ++i) {
            AddSpoke(center, Towards(from + turn * static_cast<float>(i) / static_cast<float>(steps)));
        }
    }

    // Fills the space from each spoke to the next, and from the last to the first.
    void Close() {
        const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
        auto& indices = mesh.subMeshes.emplace_back();
        for (std::uint32_t a = 0; a < count; a += 3) {
            const std::uint32_t b = (a + 3) % count;
            if (mesh.vertices[a] != mesh.vertices[b]) indices.insert(indices.end(), {a, b + 1, b});
            indices.insert(indices.end(), {a, a + 1, b + 1, a + 1, a + 2, b + 2, a + 1, b + 2, b + 1});
        }
        indices.shrink_to_fit();
        mesh.vertices.shrink_to_fit();
        mesh.colors.shrink_to_fit();
    }

private:
    void AddJoin(Vec2 center, float from, float turn) {
        if (std::abs(turn) > RoundStep) return AddFan(center, from, turn);
        AddSpoke(center, Towards(from + turn / 2) / std::cos(turn / 2));
    }

    void AddSpoke(Vec2 center, Vec2 outward) {
        for (const float reach : {0.0f, solidRadius, outerRadius})
            mesh.vertices.emplace_back(center + outward * reach, 0);
        mesh.colors.insert(mesh.colors.end(), {Color::White(), Color::White(), Color::White().WithAlpha(0)});
    }

    Mesh& mesh;
    float solidRadius, outerRadius;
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
    StrokeBuilder builder(*mesh, radius, feather);
    if (line.size() == 1) builder.AddFan(line.front(), 0, 2 * Pi);
    if (line.size() > 1) {
        builder.AddSide(line);
        std::reverse(line.begin(), line.end());
        builder.AddSide(line);
    }
    builder.Close();
    return mesh;
}
