/*
 * Turns an SVG text into one sprite object for each mesh when the component's first frame comes.
 * The text is parsed twice: once for its shapes, and once in GetRect for the size by which they
 * are centred. The text drawn is `test`, which starts as a built-in drawing and is open to content
 * through Describe.
 */
#include "screens/spare/TestEverything.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/geometry/SvgElement.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/spare/SvgTessellator.h"

namespace {

constexpr CurveSteps Steps{.stepDistance = 10, .samples = 100, .maxChordDeviation = 0.5f, .maxTangentAngle = 0.1f};
constexpr const char* SvgNamespace = "http://www.w3.org/2000/svg";

constexpr const char* Cow = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2000px" height="2000px">
  <g stroke="#3b2a4d" stroke-width="36">
    <path fill="#ffd447" d="M640 560 Q500 420 580 260 Q660 400 820 440 Z M1360 560 Q1500 420 1420 260 Q1340 400 1180 440 Z"/>
    <ellipse cx="400" cy="760" rx="220" ry="130" fill="#a9683f"/>
    <ellipse cx="1600" cy="760" rx="220" ry="130" fill="#a9683f"/>
    <rect x="480" y="420" width="1040" height="1160" rx="480" fill="#fffaf0"/>
    <ellipse cx="1000" cy="1400" rx="560" ry="330" fill="#ffb3c7"/>
    <path fill="none" d="M800 1340 v50 M1200 1340 v50 M880 1530 Q1000 1620 1120 1530"/>
  </g>
  <circle cx="780" cy="880" r="70" fill="#3b2a4d"/>
  <circle cx="1220" cy="880" r="70" fill="#3b2a4d"/>
</svg>)";

constexpr const char* Flowerpot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1175px" height="1250px">
  <g stroke="#3b2a4d" stroke-width="22">
    <line x1="588" y1="640" x2="588" y2="380"/>
    <path fill="#6cc24a" d="M588 460 C460 480 320 420 290 250 C470 210 580 300 588 460 Z"/>
    <path fill="#c4e86b" d="M588 380 C600 190 740 100 920 140 C900 340 740 420 588 380 Z"/>
    <polygon fill="#ff9440" points="320,740 856,740 790,1150 386,1150"/>
    <rect x="270" y="620" width="636" height="150" rx="50" fill="#ffc9a0"/>
    <path fill="none" stroke-width="14" d="M548 980 Q588 1030 628 980"/>
  </g>
  <g fill="#3b2a4d"><ellipse cx="480" cy="920" rx="34" ry="42"/><ellipse cx="696" cy="920" rx="34" ry="42"/></g>
  <g fill="#fff"><circle cx="470" cy="904" r="13"/><circle cx="686" cy="904" r="13"/></g>
  <g fill="#ff7a8a" opacity="0.7"><circle cx="430" cy="1000" r="30"/><circle cx="746" cy="1000" r="30"/></g>
</svg>)";

// Gives the root only if its namespace matches exactly. A text that does not parse is logged and
// gives nothing, so callers have a single failure to handle.
std::optional<SvgElement> FindRoot(const std::string& xml) {
    try {
        SvgElement root = SvgElement::Parse(xml);
        if (root.AttributeOr("xmlns", "") == SvgNamespace) return root;
    } catch (const ContentError& error) {
        Log::Exception(error);
    }
    return std::nullopt;
}

// Cuts the unit off inside the attribute itself, because Number reads it from the root again:
// "1175px" becomes "1175". This is why the root cannot be const.
float Pixels(SvgElement& root, const std::string& key) {
    std::string& text = root.attributes[key];
    if (text.ends_with("px")) text.erase(text.rfind("px"));
    return root.Number(key);
}

}  // namespace

// Set in the constructor, which runs before Describe, so the drawings are in place when content's
// fields are read.
TestEverything::TestEverything() : _cow(Cow), test(Flowerpot) {}

void TestEverything::Describe(Fields& fields) {
    fields.Optional("_levelName", _levelName);
    fields.Optional("_cow", _cow);
    fields.Optional("test", test);
}

void TestEverything::OnFirstFrame() {
    _xml = test;
    CreateSpriteFromXml(_xml);
}

void TestEverything::CreateSpriteFromXml(const std::string& xml) {
    // A ContentError from here is not caught, but no object has been created yet, so a text that
    // cannot be read leaves no partial drawing in the scene.
    const std::vector<SvgGeometry> geometries = TessellateSvg(SvgElement::Parse(xml), Steps);
    // Moves first and flips second, since SVG has y down and sprites have y up. For a drawing of
    // 1175 by 1250, the top left corner (0, 0) moves to (-587.5, -625) and ends at (-587.5, 625).
    // In the other order the drawing would be off centre.
    const Affine toSprite = Affine::Scaling({1, -1}) * Affine::Moving(-GetRect(xml) / 2.0f);
    for (const SvgGeometry& geometry : geometries) {
        for (Vec3& vertex : geometry.mesh->vertices) vertex = Vec3(toSprite * Vec2(vertex), 0);
        auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>();
        renderer.sprite = Sprite::FromMesh(geometry.mesh);
        renderer.color = geometry.color;
    }
}

Vec2 TestEverything::GetRect(const std::string& xml) {
    if (std::optional<SvgElement> root = FindRoot(xml)) return {Pixels(*root, "width"), Pixels(*root, "height")};
    // A text without the namespace can still be tessellated; with this zero size its top left
    // corner, not its middle, lands on the origin.
    Log::Error("No 'svg' element found in the SVG file.");
    return Vec2(0);
}
