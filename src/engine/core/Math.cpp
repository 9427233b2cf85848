/*
 * Works out rotations, maps of the plane and colours read from text. Angles come in and go out in
 * degrees, while glm computes in radians. A map that cannot be inverted and a text that is no
 * colour both give an empty optional.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>

Quat FromEuler(Vec3 degrees) { return Quat(glm::radians(degrees)); }
Vec3 ToEuler(Quat rotation) { return glm::degrees(glm::eulerAngles(rotation)); }
Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Affine Affine::Turning(float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {{cosine, sine}, {-sine, cosine}, {0, 0}};
}

Rect Affine::operator*(const Rect& rect) const {
    // Each axis adds its absolute share to the size: a box 2 wide and 1 high, turned by 90
    // degrees, becomes 1 wide and 2 high.
    return Rect::Around(*this * rect.Center(), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Cross(x, y);
    // Refuses zero, and also denormal, infinite and NaN determinants, which would spoil the
    // division.
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // `from_chars` stops at the first character that is no digit, so "#12g" is caught by comparing
    // the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    // Dividing by 15 equals doubling the digit: 8/15 is 0x88/255.
    const auto nibble = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xf) / 15; };
    const auto byte = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    switch (text.size()) {
        case 3: return Color{nibble(8), nibble(4), nibble(0), 1};
        case 6: return Color{byte(16), byte(8), byte(0), 1};
        case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
        default: return std::nullopt;
    }
}
