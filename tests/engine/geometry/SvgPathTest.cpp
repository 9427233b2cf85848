/*
 * Checks the reading of SVG from path data up to whole documents, and the travel along the lines
 * that come of it. Paths are compared as points, or by a place partway along the curve. Elements
 * are looked up by id, with transforms and properties already gathered from the groups above them.
 * Broken input has to end in a ContentError.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/geometry/Spline.h"
#include "engine/geometry/SvgElement.h"
#include "engine/geometry/SvgPath.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

// After the first pair, "m" draws relative lines, and "-.5.5" is two numbers. A closed outline
// repeats its first point, and "v" after "z" goes on from there: (1, 1) to (1, 11). The lone "M9
// 9" draws nothing and leaves no outline.
TEST(SvgPath, ReadsRelativeRepeatedAndTightlyWrittenCommands) {
    const std::vector<Polyline> expected = {{{1, 1}, {3, 1}, {3, 4}, {2.5f, 4.5f}, {1, 1}},
                                            {{1, 1}, {1, 11}, {-2, 11}}};
    EXPECT_EQ(ParseSvgPath("m1,1 2 0v+3l-.5.5z v1e1H-2 M9 9"), expected);
    // The steps of the second outline add up, in floats, to a hair beside where it began: it ends there all the same.
    const Polyline closed = ParseSvgPath("M 571.93447,0 L 500,0 Z m 53.6454,28 L 700,100 625.57987,28 Z").back();
    // Three points, not four: closing must not add the start again right beside the last point.
    ASSERT_EQ(closed.size(), 3);
    EXPECT_EQ(closed.back(), closed.front());
}

// The smooth commands mirror the last control point, so the second half dips as far as the first
// rises. An arc whose radius is too small grows until it reaches, here from 1 to 50, and one with
// a zero radius is a straight line. In "00100" the first two digits are flags.
TEST(SvgPath, CurvesGoWhereTheyShould) {
    const struct {
        const char* data;
        float fraction;
        Vec2 place;
    } cases[] = {
        {"M0 0 C0 40 100 40 100 0", 0.5f, {50, 30}},     {"M0 0 c0 40 100 40 100 0 s100 -40 100 0", 0.75f, {150, -30}},
        {"M0 0 Q50 40 100 0 T200 0", 0.75f, {150, -20}}, {"M0 0 A50 50 0 0 1 100 0", 0.5f, {50, -50}},
        {"M0 0 A1 1 0 00100 0", 0.5f, {50, 50}},         {"M0 0 A50 50 0 0 1 60 0", 0.5f, {30, -10}},
        {"M0 0 A50 50 0 1 1 60 0", 0.5f, {30, -90}},     {"M0 0 A50 20 90 0 1 40 0", 0.5f, {20, -50}},
        {"M0 0 A0 9 0 0 1 40 0", 0.5f, {20, 0}},
    };
    for (const auto& [data, fraction, place] : cases) {
        EXPECT_LT(glm::distance(Spline(ParseSvgLine(data)).PositionAt(fraction), place), 0.2f) << data;
    }
}

TEST(SvgPath, RefusesBrokenData) {
    for (const char* data : {"L1 1", "1 1", "M0 0 L1", "M0 0 L1 1 Z 2 2", "M0 0 X1 1", "M0 0 L1e30 0", "M0 0 L0 nan",
                             "M0 0 A1 1 0 2 0 1 1", "M0 0 L1 1 #"}) {
        EXPECT_THAT([&] { ParseSvgPath(data); }, ThrowsMessage<ContentError>(HasSubstr("character"))) << data;
    }
    // Two outlines are fine for a path, but not where a single line is asked for.
    EXPECT_THROW(ParseSvgLine("M0 0 L1 1 M2 2 L3 3"), ContentError);
}

TEST(SvgElement, RefusesWhatIsNoSvgOrIsNestedWithoutEnd) {
    // Well formed, so that its depth is the one thing to refuse. A reader that recursed without a
    // limit could run out of stack here.
    std::string deep = "<svg>";
    for (const char* tag : {"<g>", "</g>"}) {
        for (int i = 0; i < 100000; ++i) deep += tag;
    }
    for (const std::string& text : {std::string("<svg><g></svg>"), std::string("<html/>"), deep + "</svg>"}) {
        EXPECT_THROW(SvgElement::Parse(text), ContentError);
    }
}

// The innermost step comes first. For "nested", (1, 0) moves to (2, 2), doubles to (4, 4), turns
// about (5, 5) to (6, 4) and moves to (16, 4). Within one list the last entry applies first, so
// "listed" scales before it moves.
TEST(SvgElement, PlacesAnElementByItsOwnTransformAfterThoseOfItsGroups) {
    const SvgElement root = SvgElement::Parse(R"svg(<svg><g id="layer" transform="translate(10)">
        <g transform="rotate(90 5 5) scale(2)"><path id="nested" transform="matrix(1 0 0 1 1 2)"/></g>
        <path id="slanted" transform="skewX(45)"/><path id="listed" transform=" translate(1,2)scale(3 , 4) "/>
        <path id="tilted" transform="skewY(45)"/></g></svg>)svg");
    const struct {
        const char* id;
        Vec2 from, to;
    } cases[] = {
        {"layer", {1, 1}, {11, 1}},  {"nested", {1, 0}, {16, 4}}, {"slanted", {1, 1}, {12, 1}},
        {"listed", {1, 1}, {14, 6}}, {"tilted", {1, 1}, {11, 2}},
    };
    for (const auto& [id, from, to] : cases) {
        EXPECT_LT(glm::distance(root.Find(id).toRoot * from, to), 1e-5f) << id;
    }
    for (const char* transform :
         {"rotate(1 2)", "translate(1", "spin(3)", "scale()", "scale(1) 2", "matrix(1 0 0 1 0)"}) {
        const std::string text = fmt::format(R"(<svg><g transform="{}"/></svg>)", transform);
        EXPECT_THAT([&] { SvgElement::Parse(text); }, ThrowsMessage<ContentError>(HasSubstr("is not a transform")))
            << transform;
    }
}

// The line's own style beats both its attribute of 9 and the 3 it would inherit.
TEST(SvgElement, TakesAStylesPropertiesOverAttributesAndHandsThemDown) {
    const SvgElement root = SvgElement::Parse(R"(<svg><g id="group" fill="#fff" style="fill: #123456 ;stroke-width:3px">
        <path id="line" stroke-width="9" style="stroke-width:2;opacity:.5"/></g></svg>)");
    const SvgElement &group = root.Find("group"), &line = root.Find("line");
    EXPECT_EQ(group.Attribute("fill"), "#123456");
    EXPECT_EQ(group.Number("stroke-width"), 3);
    EXPECT_EQ(line.Attribute("fill"), "#123456");
    EXPECT_EQ(line.Number("stroke-width"), 2);
    EXPECT_THROW(root.Find("lost"), ContentError);
}

TEST(Spline, TravelsByDistanceAndStopsAtItsEnds) {
    // The repeated point makes a step of no length, which must not upset the travel. The whole is
    // 4 long, so 0.25 is the corner and one unit on is (1, 1).
    const Spline spline({{0, 0}, {1, 0}, {1, 0}, {1, 3}});
    EXPECT_EQ(spline.PositionAt(spline.Travel(0.25f, 1)), Vec2(1, 1));
    EXPECT_EQ(spline.Travel(0, 9), 1);
    EXPECT_EQ(spline.PositionAt(2), Vec2(1, 3));
    EXPECT_EQ(spline.Length(0.5f, 1), 2);
    // A line without length has nowhere to travel, so any step ends at 1.
    EXPECT_EQ(Spline({{2, 2}}).Travel(0, 0.1f), 1);
}
