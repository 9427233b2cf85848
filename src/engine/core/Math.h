#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

// Euler angles are in degrees.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// An axis-aligned box.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Rect At(Vec2 point) { return {point, point}; }

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The point at a fraction of each side: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    Rect With(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect With(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    Rect ClippedTo(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine Flatten(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }
    static Affine Moving(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}, {0, 0}}; }
    static Affine Turning(float degrees);

    Vec2 operator*(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine operator*(const Affine& a) const { return {Direction(a.x), Direction(a.y), *this * a.origin}; }
    // The box around the mapped box.
    Rect operator*(const Rect& rect) const;
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    // None when the map squashes the plane flat.
    std::optional<Affine> Inverse() const;
    float MaxScale() const { return std::max(glm::length(x), glm::length(y)); }
    bool operator==(const Affine&) const = default;
};

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    bool operator==(const Color&) const = default;
};

// A colour with one byte for each channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(const Color& color) {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(v) * 255)); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};
