/*
 * Cuts path data into straight lines, one for each sub-path. `Scanner` walks the text, and
 * `PathReader` runs one command at a time, each starting from `current` and leaving it at its own
 * end. Lines, curves and arcs all add their points through `LineTo`. `lastKind` and `control`
 * carry over what the next command may need, so commands must run in the order of the text.
 */
#include "engine/geometry/SvgPath.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/assets/Content.h"

namespace {

constexpr float LargestNumber = 1e6f;
// How far a curve's pieces may stray from it, as a share of its length.
constexpr float CurveError = 0.0004f;
constexpr float PiecesPerTurn = 72;
// An editor's relative steps may add up to a hair beside the point that they began from, and a closing edge so
// short would look like a crossing at the corner. Far less than a pixel at any size that the game draws.
constexpr float ClosingTolerance = 0.01f;

float Angle(Vec2 a, Vec2 b) {
    return a == Vec2(0) || b == Vec2(0) ? 0 : std::abs(std::atan2(Cross(a, b), glm::dot(a, b)));
}

// `sag` bounds how far the curve strays from a single piece; that falls with the square of their number.
int PieceCount(const CurveSteps& steps, float length, float sag, float turn) {
    const float needed =
        std::max({length / steps.stepDistance, std::sqrt(sag / steps.maxChordDeviation), turn / steps.maxTangentAngle});
    // Limited while still a float, because a huge number would not fit an int.
    return static_cast<int>(std::min(std::ceil(needed), static_cast<float>(steps.samples)));
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    bool IsAtEnd() { return Peek() == 0 && place == text.size(); }
    bool IsAtLetter() { return std::isalpha(static_cast<unsigned char>(Peek())); }
    char Letter() { return text[place++]; }

    float Number() {
        if (Peek() == '+') ++place;
        float value = 0;
        const auto [end, error] = std::from_chars(text.data() + place, text.data() + text.size(), value);
        if (error != std::errc()) Fail("a number is missing");
        // Written so that "nan", which `from_chars` accepts, fails too.
        if (!(std::abs(value) <= LargestNumber)) Fail("a number is out of range");
        // Reading goes on where the number ended, so "1-2" is 1 and then -2.
        place = end - text.data();
        return value;
    }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    // One digit, which needs nothing between it and the next number.
    bool Flag() {
        if (Peek() != '0' && Peek() != '1') Fail("an arc's flag must be 0 or 1");
        return text[place++] == '1';
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw ContentError(fmt::format("path data, character {}: {}", place + 1, what));
    }

private:
    char Peek() {
        place = std::min(text.find_first_not_of(" \t\r\n,", place), text.size());
        return place < text.size() ? text[place] : '\0';
    }

    std::string_view text;
    std::size_t place = 0;
};

class PathReader {
public:
    PathReader(std::string_view data, std::optional<CurveSteps> steps) : scanner(data), steps(steps) {}

    std::vector<Polyline> Read() {
        char command = 0;
        while (!scanner.IsAtEnd()) {
            command = scanner.IsAtLetter() ? scanner.Letter() : Repeat(command);
            const char kind = static_cast<char>(std::toupper(command));
            if (lines.empty() && kind != 'M') scanner.Fail("it must begin with a move");
            origin = command == kind ? Vec2(0) : current;
            Run(kind);
            // Set only after `Run`, which still needs the kind before this one.
            lastKind = kind;
        }
        std::erase_if(lines, [](const Polyline& line) { return line.size() < 2; });
        return std::move(lines);
    }

private:
    char Repeat(char command) const {
        if (lastKind == 'Z') scanner.Fail("a command is missing");
        return command == 'M' ? 'L' : command == 'm' ? 'l' : command;
    }

    void Run(char kind) {
        if (kind == 'M') return MoveTo(Point());
        // Drawing on after a close without a move begins a new sub-path at the point where the
        // closed one began.
        if (lastKind == 'Z') MoveTo(current);
        switch (kind) {
            case 'Z': return Close();
            case 'L': return LineTo(Point());
            case 'H': return LineTo({origin.x + scanner.Number(), current.y});
            case 'V': return LineTo({current.x, origin.y + scanner.Number()});
            case 'C': return ReadCubic(Point());
            case 'S': return ReadCubic(MirroredControl("CS"));
            case 'Q': return ReadQuadratic(Point());
            case 'T': return ReadQuadratic(MirroredControl("QT"));
            case 'A': return ReadArc();
            default: scanner.Fail(fmt::format("there is no command {}", kind));
        }
    }

    Vec2 Point() { return origin + scanner.Point(); }

    Vec2 MirroredControl(std::string_view afterKinds) const {
        // With `current` at (4, 0) and `control` at (3, 1) it gives (5, -1), so the curve goes on
        // without a corner. After another kind of command `control` is stale, and the current
        // point serves.
        return afterKinds.find(lastKind) == std::string_view::npos ? current : 2.0f * current - control;
    }

    void MoveTo(Vec2 point) {
        lines.push_back({point});
        current = point;
    }

    void LineTo(Vec2 point) {
        if (point != current) lines.back().push_back(point);
        current = point;
    }

    void Close() {
        Polyline& line = lines.back();
        // An end at (0.004, 0) for a start at (0, 0) is moved onto it, and the `LineTo` below then
        // adds nothing. `current` must follow first, or the tiny closing edge would be added after
        // all.
        if (line.size() > 1 && glm::distance(line.back(), line.front()) < ClosingTolerance) line.back() = line.front();
        current = line.back();
        LineTo(line.front());
    }

    void ReadCubic(Vec2 first) {
        // A statement of its own, since the order of evaluating a call's arguments is not fixed.
        control = Point();
        CurveTo(first, control, Point());
    }

    void ReadQuadratic(Vec2 middle) {
        // The quadratic's own control point is kept for a following T, not those of the cubic made
        // from it.
        control = middle;
        const Vec2 end = Point();
        // The same curve as a cubic: from 0 to 6 with the middle at 3, its control points are at 2
        // and 4.
        CurveTo(Lerp(current, middle, 2.0f / 3), Lerp(end, middle, 2.0f / 3), end);
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 end) {
        const Vec2 a = current;
        const float length = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, end);
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + end));
        // The curve strays from a single chord by at most 0.75 of `bend`, and `length` is never
        // less than the curve's own. A stray of 4 on a length of 100 is a hundred times the
        // allowed share, so it takes 10 pieces.
        const int smooth = length > 0 ? RoundToInt(std::sqrt(0.75f * bend / length / CurveError)) : 0;
        const float turn = Angle(b - a, c - b) + Angle(c - b, end - c);
        const int count = steps ? PieceCount(*steps, length, 0.75f * bend, turn) : smooth;
        // The start is there already, and the end is added below as given, free of rounding.
        for (int i = 1; i < count; ++i) {
            const float t = static_cast<float>(i) / count;
            const Vec2 middle = Lerp(b, c, t);
            LineTo(Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, end, t), t), t));
        }
        LineTo(end);
    }

    void ReadArc() {
        const Vec2 radii = glm::abs(scanner.Point());
        const Affine toEllipse = Affine::Turning(scanner.Number()) * Affine::Scaling(radii);
        const bool isLarge = scanner.Flag();
        const bool isForward = scanner.Flag();
        const Vec2 end = Point();
        if (const std::optional<Affine> toCircle = toEllipse.Inverse()) {
            AddArc(toEllipse, toCircle->Direction(end - current), isLarge, isForward);
        }
        LineTo(end);
    }

    // All but the arc's end. The chord is in the space where the ellipse is a circle, whose radius is 1 unless it
    // must grow to reach.
    void AddArc(const Affine& toEllipse, Vec2 chord, bool isLarge, bool isForward) {
        const float half = glm::length(chord) / 2;
        if (!(half > 0 && half < LargestNumber)) return;
        // A chord of 4 has a half of 2, so the radius grows from 1 to 2 and the small arc is a
        // half circle.
        const float radius = std::max(half, 1.0f), small = 2 * std::asin(half / radius);
        const float sweep = (isLarge ? 2 * Pi - small : small) * (isForward ? 1 : -1);
        const Vec2 left = Vec2(-chord.y, chord.x) / (2 * half);
        // Counted from the arc's start. Two circles pass through both ends; the flags choose the
        // side of the chord on which the centre lies.
        const Vec2 center = chord / 2.0f + left * radius * std::cos(small / 2) * (isLarge == isForward ? -1.0f : 1.0f);
        const Vec2 start = current;
        const float turn = std::abs(sweep), length = turn * radius * toEllipse.MaxScale();
        // For a small angle, an arc strays from its chord by about its length times its turn over
        // 8. Without `steps`, a quarter turn gets 19 pieces.
        const int count = steps ? PieceCount(*steps, length, length * turn / 8, turn)
                                : RoundToInt(turn / (2 * Pi) * PiecesPerTurn) + 1;
        for (int i = 1; i < count; ++i) {
            LineTo(start + toEllipse.Direction(center - Affine::Turning(glm::degrees(sweep) * i / count) * center));
        }
    }

    Scanner scanner;
    std::optional<CurveSteps> steps;
    std::vector<Polyline> lines;
    // `origin` is what the command's points are counted from, and `control` the last curve's last control point.
    Vec2 current{0}, origin{0}, control{0};
    char lastKind = 0;
};

}  // namespace

std::vector<Polyline> ParseSvgPath(std::string_view data, std::optional<CurveSteps> steps) {
    return PathReader(data, steps).Read();
}

Polyline ParseSvgLine(std::string_view data) {
    std::vector<Polyline> lines = ParseSvgPath(data);
    // Lone moves are already gone, so they do not count as lines; data that draws nothing fails
    // here.
    if (lines.size() != 1) throw ContentError("the path must be one unbroken line");
    return std::move(lines.front());
}
