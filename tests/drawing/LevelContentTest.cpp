#include <fmt/core.h>

#include "drawing/LevelFixture.h"
#include "drawing/camera/CameraManager.h"
#include "drawing/camera/ViewFitter.h"
#include "drawing/loader/PictureFile.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PolygonControl.h"
#include "engine/core/Viewport.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Vec2 Windows[] = {{540, 1260}, {540, 960}, {720, 960}};
// Coverage counts pieces, so that none may stand for much more of the area than another does.
constexpr std::size_t FewestPieces = 50;
constexpr float LargestPieceShare = 2.5f;
// In reference units: a finished picture with more room than this on every side is shown smaller than it need be.
constexpr float LargestRoom = 60;

// Where a box comes nearest to the edge of what the window shows between the controls, and how far it keeps from it
// there, in the file's units: less than 0 where the camera cuts it off.
struct Margin {
    float units;
    std::string_view side;
    // The same in reference units.
    float onScreen;
};

// What is wrong, one line for each place, however many windows show it: the window that shows it worst.
class Faults {
public:
    explicit Faults(std::string path) : path(std::move(path)) {}

    bool Has(const std::string& place) const { return std::ranges::find(faults, place, &Fault::place) != faults.end(); }

    // Worse faults have lower marks.
    void Add(const std::string& place, float mark, std::string line) {
        const auto found = std::ranges::find(faults, place, &Fault::place);
        if (found == faults.end()) {
            faults.push_back({place, mark, path + ": " + std::move(line)});
        } else if (mark < found->mark) {
            *found = {place, mark, path + ": " + std::move(line)};
        }
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Fault& fault : faults) lines.push_back(fault.line);
        return lines;
    }

private:
    struct Fault {
        std::string place;
        float mark;
        std::string line;
    };

    std::string path;
    std::vector<Fault> faults;
};

class LevelContentTest : public LevelFixture {
protected:
    // The places of faults that are not an element's: both views of the whole drawing show it alike, and every area
    // cuts the drawing alike at the top and the bottom.
    static constexpr const char *WholeDrawing = "the whole drawing", *Colouring = "the colouring";
    // What is wrong with how the open level is split for colouring and framed in each window, a line for each
    // element at fault, with the file, the element and what to change. It leaves the window at its last size.
    std::vector<std::string> FaultsOfOpenLevel(const std::string& path) {
        Faults faults(path);
        CheckPieces(faults);
        const PictureFile file = PictureFile::Read(path);
        for (const Vec2 window : Windows) {
            Viewport::SetWindowSize(window);
            RunFrames();
            CheckFraming(file, fmt::format("{}x{}", window.x, window.y), faults);
        }
        return faults.Lines();
    }

private:
    static Margin MarginOf(const View& view, const Rect& box) {
        CameraManager::Instance().Resize(view.size, 0).UpdatePosition(view.Position(), 0);
        const Rect seen = Camera::Main()->WorldToScreen() * box, area = Viewport::Area();
        const Vec2 before = (seen.min - area.min) / Viewport::Scale(),
                   after = (area.max - seen.max) / Viewport::Scale();
        const Margin sides[] = {{0, "at the left", before.x},
                                {0, "at the right", after.x},
                                {0, "under the controls at the top", before.y - ViewFitter::TopBand},
                                {0, "under the controls at the bottom", after.y - ViewFitter::BottomBand}};
        Margin nearest = *std::ranges::min_element(sides, {}, &Margin::onScreen);
        const float referencePerWorldUnit = seen.Width() / Viewport::Scale() / box.Width();
        nearest.units = nearest.onScreen / referencePerWorldUnit * Sprite::ArtUnitsPerWorldUnit;
        return nearest;
    }

    void CheckPieces(Faults& faults) const {
        for (const auto& area : level->paint->paintContents) {
            const std::vector<Ref<PolygonCollider>>& pieces = area->polygonControl->Pieces();
            float total = 0, largest = 0;
            for (const Ref<PolygonCollider>& piece : pieces) {
                total += Polygons::Area(piece->paths);
                largest = std::max(largest, Polygons::Area(piece->paths));
            }
            const std::string& id = area->GetObject().name;
            if (pieces.size() <= FewestPieces) {
                faults.Add(id, 0,
                           fmt::format("{}: its colouring is counted in {} pieces, not more than {}, as most of it is "
                                       "too thin to show beside its strokes; make it wider",
                                       id, pieces.size(), FewestPieces));
            } else if (const float share = largest * pieces.size() / total; share >= LargestPieceShare) {
                faults.Add(id, 0,
                           fmt::format("{}: its largest piece stands for {:.1f} times as much of it as the pieces do "
                                       "on the whole, not less than {}, as it has small parts apart from the rest; "
                                       "join them to the rest, or give them an area of their own",
                                       id, share, LargestPieceShare));
            }
        }
    }

    // A step at fault in another window, or an area whose colouring is miscounted, is named once. A drawing cut off
    // while a stroke is drawn, or when it is seen whole, is cut off while an area is coloured too, as the camera
    // stands nearer.
    void CheckFraming(const PictureFile& file, const std::string& window, Faults& faults) const {
        bool isCut = false;
        Rect drawn = Rect::At(file.strokes[0].points[0]);
        for (int i = 0; i < std::ssize(file.strokes); ++i) {
            const PictureFile::Stroke& stroke = file.strokes[i];
            drawn = drawn.With(Polygons::Bounds(stroke.points).Grown(stroke.radius));
            const Margin margin = MarginOf(level->draw->StrokeView(i, level->viewFactorDraw), drawn);
            if (margin.units <= 0) {
                isCut = true;
                faults.Add(stroke.id, margin.units,
                           fmt::format("{}: while it is drawn in a {} window, the camera cuts {:.0f} units off the "
                                       "drawing {}; make the drawing smaller",
                                       stroke.id, window, -margin.units, margin.side));
            }
            if (stroke.detailIds.empty()) continue;
            const Rect details = Sprite::FromSvgElements(file.path, stroke.detailIds)->Bounds();
            drawn = drawn.With(Affine::Scaling(Vec2(1 / Sprite::ArtUnitsPerWorldUnit)) * details);
        }
        if (isCut) return;
        const struct {
            const char* when;
            View view;
        } wholes[] = {
            {"once the last stroke is drawn", level->draw->PictureView(level->viewFactorDrawDone)},
            {"once the level is won", Framing::OfWonLevel({0, 0}, level->viewFactorPaintDone)},
        };
        for (const auto& [when, view] : wholes) {
            const Margin margin = MarginOf(view, drawn);
            if (margin.units <= 0) {
                isCut = true;
                faults.Add(WholeDrawing, margin.units,
                           fmt::format("{}, in a {} window, the camera cuts {:.0f} units off the drawing {}; make the "
                                       "drawing smaller, or bring it to the middle of the sheet",
                                       when, window, -margin.units, margin.side));
            } else if (margin.onScreen >= LargestRoom) {
                faults.Add(WholeDrawing, 1 / margin.onScreen,
                           fmt::format("{}, in a {} window, the drawing keeps {:.0f} units or more from every edge; "
                                       "draw it larger",
                                       when, window, margin.units));
            }
        }
        if (isCut) return;
        for (int i = 0; i < level->CountColorStep(); ++i) {
            const std::string& id = file.areas[i].id;
            const Margin margin = MarginOf(level->paint->AreaView(i, level->viewFactorDraw), drawn);
            if (margin.units > 0 || faults.Has(id)) continue;
            // The camera stands as high for every area, halfway up to the middle of them all; at the side, the area's
            // own middle moves it.
            if (margin.side.ends_with("left") || margin.side.ends_with("right")) {
                faults.Add(id, margin.units,
                           fmt::format("{}: while it is coloured in a {} window, the camera cuts {:.0f} units off the "
                                       "drawing {}; bring the middle of the area nearer the middle column, or make "
                                       "the drawing narrower",
                                       id, window, -margin.units, margin.side));
            } else {
                faults.Add(
                    Colouring, margin.units,
                    fmt::format("while the areas are coloured in a {} window, the camera cuts {:.0f} units off "
                                "the drawing {}; make the drawing shorter, or let its areas reach further {}",
                                window, -margin.units, margin.side, margin.side.ends_with("top") ? "up" : "down"));
            }
        }
    }
};

}  // namespace

TEST_F(LevelContentTest, EveryLevelLoadsSplitsFinelyAndFitsEveryWindow) {
    const std::vector<std::string> paths = Content::List("levels", ".svg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // The content check names a level that does not load; this one looks only at those that do.
        try {
            Open(path);
        } catch (const ContentError&) {
            continue;
        }
        for (const std::string& fault : FaultsOfOpenLevel(path)) ADD_FAILURE() << fault;
    }
}

TEST_F(LevelContentTest, AFaultOfSplittingOrFramingIsNamedOnceWithItsPlaceAndWhatToChange) {
    const std::string sound = R"(<svg viewBox="0 0 1100 1300" data-name="Planted">
        <g id="areas"><path id="body" fill="#f00" data-palette="#f00 #00f" d="M60 250 H1040 V1050 H60 Z"/>
                      <path id="nose" fill="#0f0" data-palette="#0f0 #00f" d="M500 600 H600 V700 H500 Z"/></g>
        <g id="bonus"/><g id="details"/>
        <g id="strokes" stroke="#000" stroke-width="22"><path id="rim" d="M60 250 H1040 V1050 H60 Z"/></g></svg>)";
    // A patch, and many spots apart from it.
    std::string spotted = "M200 300 H500 V600 H200 Z";
    for (int x = 540; x < 980; x += 40) {
        for (int y = 300; y < 1010; y += 40) spotted += fmt::format(" M{} {} h30 v30 h-30 z", x, y);
    }
    const struct {
        std::vector<std::pair<std::string_view, std::string_view>> edits;
        std::string_view fault;
    } cases[] = {
        // An area that is a thin frame, and one of spots.
        {{{"M500 600 H600 V700 H500 Z", "M200 350 H900 V950 H200 Z M210 360 V940 H890 V360 Z"}},
         "nose: its colouring is counted in 18 pieces, not more than 50, as most of it is too thin to show beside its "
         "strokes; make it wider"},
        {{{"M500 600 H600 V700 H500 Z", spotted}},
         "nose: its largest piece stands for 4.1 times as much of it as the pieces do on the whole, not less than 2.5, "
         "as it has small parts apart from the rest; join them to the rest, or give them an area of their own"},
        // A small area at the side of a wide drawing.
        {{{"M500 600 H600 V700 H500 Z", "M930 600 H1030 V700 H930 Z"}},
         "nose: while it is coloured in a 540x1260 window, the camera cuts 41 units off the drawing at the left; bring "
         "the middle of the area nearer the middle column, or make the drawing narrower"},
        // A tall drawing whose areas lie at its top.
        {{{"M60 250 H1040 V1050 H60 Z", "M300 60 H800 V400 H300 Z"},
          {"M500 600 H600 V700 H500 Z", "M500 100 H600 V200 H500 Z"},
          {"M60 250 H1040 V1050 H60 Z", "M100 40 H1000 V1260 H100 Z"}},
         "while the areas are coloured in a 540x960 window, the camera cuts 106 units off the drawing under the "
         "controls at the bottom; make the drawing shorter, or let its areas reach further down"},
        // The drawing in a corner of a large sheet, and then as large as the sheet.
        {{{R"(viewBox="0 0 1100 1300")", R"(viewBox="0 0 5000 5000")"}},
         "once the last stroke is drawn, in a 540x1260 window, the camera cuts 1326 units off the drawing at the left; "
         "make the drawing smaller, or bring it to the middle of the sheet"},
        {{{R"(viewBox="0 0 1100 1300")", R"(viewBox="0 0 5000 5000")"},
          {R"(d="M60 250 H1040 V1050 H60 Z"/></g></svg>)", R"(d="M60 60 H4940 V4940 H60 Z"/></g></svg>)"}},
         "rim: while it is drawn in a 540x960 window, the camera cuts 1347 units off the drawing under the controls at "
         "the bottom; make the drawing smaller"},
        // A small drawing.
        {{{"M60 250 H1040 V1050 H60 Z\"/></g>", "M450 550 H650 V750 H450 Z\"/></g>"}},
         "once the last stroke is drawn, in a 540x1260 window, the drawing keeps 170 units or more from every edge; "
         "draw it larger"},
    };
    const auto faultsOf = [this](int number, std::string text) {
        const std::string path = fmt::format("levels/planted-{}.svg", number);
        WriteContent(path, text);
        Open(path);
        return FaultsOfOpenLevel(path);
    };
    EXPECT_THAT(faultsOf(0, sound), testing::IsEmpty());
    for (int i = 0; i < std::ssize(cases); ++i) {
        std::string text = sound;
        for (const auto& [good, bad] : cases[i].edits) text.replace(text.find(good), good.size(), bad);
        SCOPED_TRACE(cases[i].fault);
        EXPECT_THAT(faultsOf(i + 1, text),
                    testing::ElementsAre(fmt::format("levels/planted-{}.svg: {}", i + 1, cases[i].fault)));
    }
}

TEST_F(LevelContentTest, ABrokenLevelIsRefusedByFileAndElement) {
    const std::string sound = R"(<svg viewBox="0 0 900 900" width="900" height="900" data-name="Broken">
        <g id="areas"><path id="back" fill="#f00" data-palette="#f00 #00f" d="M0 0 H500 V500 H0 Z"/>
                      <path id="front" fill="#0f0" data-palette="#0f0 #00f" d="M0 0 H99 V99 Z"/></g>
        <g id="bonus"><g id="shine" data-area="back"/></g>
        <g id="strokes" stroke="#000" stroke-width="22"><path id="rim" d="M19 19 L70 70"/></g>
        <g id="details"><g id="eye" data-stroke="rim"/></g></svg>)";
    const struct {
        std::string_view good, bad, error;
    } cases[] = {
        {"H500 V500 H0", "H500 L0 500 H500",
         "back: its outline crosses itself; move its points so that it goes round without crossing"},
        {"H99 V99", "H499 V500 H0",
         "back: nothing of it is left to paint; make it larger, or bring it out from under the areas after it"},
        {"#f00 #00f", "#ff0 #00f",
         "back: its fill is not in its palette; add it to data-palette, or fill it with one of those colours"},
        {R"(fill="#0f0")", R"-(style="fill:url(#shade)")-",
         R"-(front: "url(#shade)" is not a colour; give it as #rrggbb)-"},
        {R"(stroke-width="22")", R"(stroke-width="2mm")",
         R"(rim: "stroke-width" is "2mm", not a number of the file's)"},
        {R"(data-palette="#0f0 #00f")", "",
         "front: it has no data-palette; give it 3 or 4 colours, its fill among them"},
        {R"(fill="#0f0" )", "", "front: it has no fill; fill it with its right colour"},
        {R"(data-area="back")", R"(data-area="side")",
         R"(shine: data-area "side" is unknown; give the id of one of the areas)"},
        {R"(data-stroke="rim")", R"(data-stroke="lid")",
         R"(eye: data-stroke "lid" is unknown; give the id of one of the strokes)"},
        {"L70 70", "L70 70 M1 1 L2 2", "rim: the path must be one unbroken line"},
        {R"(id="rim")", R"-(id="rim" transform="scale(2 1)")-", "rim: its transform stretches or slants it"},
        {R"(<path id="rim" d="M19 19 L70 70"/>)", R"(<line id="rim" x1="19" y1="19" x2="70" y2="70"/>)",
         "rim: it is a <line>; make it a <path>"},
        {R"(id="front")", R"(id="back")", "back: another element has the same id; give each its own"},
        {R"(id="front" fill="#0f0")", R"(id="front" fill="none" stroke="#000")",
         "front: it is a line with no fill, not a shape; fill it with its right colour"},
        {R"(stroke-width="22">)", R"(stroke-width="22" fill="#000">)",
         "rim: it is a filled shape, not a line; make it a line again, with a stroke and no fill"},
        {"H500 V500 H0", "H940 V500 H0",
         "back: it passes the sheet's right edge by 40 units; move it inside, or make the sheet larger"},
        {"H500 V500 H0", "H901 V500 H0", "back: it passes the sheet's right edge by 1 unit; move it inside"},
        {"M19 19", "M19 -20", "rim: it passes the sheet's top edge by 31 units; move it inside"},
        {R"(<g id="shine" data-area="back"/>)",
         R"(<g id="shine" data-area="back"><circle cx="880" cy="450" r="40"/></g>)",
         "shine: it passes the sheet's right edge by 20 units"},
        {R"(<g id="eye" data-stroke="rim"/>)",
         R"-(<g id="eye" data-stroke="rim" stroke="#000" stroke-width="10">
             <ellipse cx="450" cy="40" rx="50" ry="10" transform="rotate(90 450 40)"/></g>)-",
         "eye: it passes the sheet's top edge by 15 units"},
        // A turned square reaches out by its corners, further than the circle inside it.
        {R"(<g id="shine" data-area="back"/>)",
         R"-(<g id="shine" data-area="back"><rect x="820" y="400" width="80" height="80"
                                                 transform="rotate(45 860 440)"/></g>)-",
         "shine: it passes the sheet's right edge by 17 units"},
        {R"(<g id="eye" data-stroke="rim"/>)",
         R"(<g id="eye" data-stroke="rim"><polygon points="850,800 880,850 820,920"/></g>)",
         "eye: it passes the sheet's bottom edge by 20 units"},
        {R"(id="eye")", R"(id="rim")", "rim: another element has the same id"},
        {R"( data-name="Broken")", "", "the <svg> root has no data-name"},
        {R"(viewBox="0 0 900 900")", R"(viewBox="-9 0 900 900")", "the viewBox of the <svg> root must be 0 0"},
    };
    for (const auto& [good, bad, error] : cases) {
        WriteContent("levels/broken.svg", std::string(sound).replace(sound.find(good), good.size(), bad));
        EXPECT_THAT(
            [] { Template("levels/broken.svg").Root(); },
            testing::ThrowsMessage<ContentError>(testing::StartsWith("levels/broken.svg: " + std::string(error))));
    }
}

TEST_F(LevelContentTest, TransformsAndStylesReachStrokesAndAreasAsARendererDrawsThem) {
    WriteContent("levels/moved.svg", R"svg(<svg viewBox="0 0 900 900" data-name="Moved">
        <g id="layer" transform="translate(100 100)">
          <g id="areas"><path id="back" fill="#f00" style="fill: #00f" data-palette="#f00 #00f" transform="scale(2)"
                              d="M0 0 H100 V100 H0 Z"/></g>
          <g id="strokes" transform="scale(2)" style="stroke:#000;stroke-width:10px">
            <path id="rim" transform="rotate(90)" d="M0 0 L0 40"/></g>
        </g><g id="bonus"/><g id="details"/></svg>)svg");
    const PictureFile file = PictureFile::Read("levels/moved.svg");
    // A place (x, y) of the file is ((x - 450) / 100, (450 - y) / 100) in the world.
    EXPECT_EQ(file.areas[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(Polygons::Bounds(file.areas[0].visible), Rect({-3.5f, 1.5f}, {-1.5f, 3.5f}));
    const Polyline& rim = file.strokes[0].points;
    EXPECT_LT(glm::distance(rim.front(), Vec2(-3.5f, 3.5f)), 1e-5f);
    EXPECT_LT(glm::distance(rim.back(), Vec2(-4.3f, 3.5f)), 1e-5f);
    EXPECT_FLOAT_EQ(file.strokes[0].radius, 0.1f);
}

// An editor saved a shipped level with its four groups put in a layer, and the layer turned and moved. It wrote the
// head's first colour and a wider outline of it in `style`, as it does when they are changed by hand. Inkscape 1.2 made
// it from a copy of the shipped file, of the same name:
//   inkscape --actions="select-by-id:areas,bonus,strokes,details;selection-group;
//     object-set-attribute:inkscape:groupmode,layer;object-set-attribute:inkscape:label,Flitta;transform-rotate:2;
//     transform-translate:30,-40;select-clear;select-by-id:head;object-set-property:fill,#6cc24a;select-clear;
//     select-by-id:head-line;object-set-property:stroke-width,26;export-filename:saved.svg;export-do" 13-flitta.svg
TEST_F(LevelContentTest, ALevelSavedByAVectorEditorLoadsAsItsSourceTurnedAndMoved) {
    const PictureFile source = PictureFile::Read("levels/tolvane/13-flitta.svg");
    const PictureFile saved = PictureFile::Read("levels/edited/13-flitta.svg");
    // The layer's transform="rotate(2,1695.5355,1503.0811)", seen in world units.
    const Vec2 centre(1695.5355f, 1503.0811f);
    const Affine toWorld = Affine::Scaling(Vec2(1, -1) / Sprite::ArtUnitsPerWorldUnit) * Affine::Moving({-550, -650});
    const Affine turned =
        toWorld * Affine::Moving(centre) * Affine::Turning(2) * Affine::Moving(-centre) * *toWorld.Inverse();

    ASSERT_EQ(saved.strokes.size(), source.strokes.size());
    for (std::size_t i = 0; i < source.strokes.size(); ++i) {
        const PictureFile::Stroke &was = source.strokes[i], &is = saved.strokes[i];
        SCOPED_TRACE(was.id);
        EXPECT_EQ(is.id, was.id);
        EXPECT_EQ(is.color, was.color);
        EXPECT_FLOAT_EQ(is.radius, was.id == "head-line" ? 0.13f : was.radius);
        EXPECT_EQ(is.detailIds, was.detailIds);
        ASSERT_EQ(is.points.size(), was.points.size());
        for (std::size_t j = 0; j < was.points.size(); ++j) {
            EXPECT_LT(glm::distance(is.points[j], turned * was.points[j]), 1e-4f) << j;
        }
    }
    ASSERT_EQ(saved.areas.size(), source.areas.size());
    for (std::size_t i = 0; i < source.areas.size(); ++i) {
        const PictureFile::Area &was = source.areas[i], &is = saved.areas[i];
        SCOPED_TRACE(was.id);
        EXPECT_EQ(is.id, was.id);
        EXPECT_EQ(is.color, was.id == "head" ? *Color::Parse("#6cc24a") : was.color);
        EXPECT_EQ(is.palette.colors, was.palette.colors);
        EXPECT_EQ(is.bonusIds, was.bonusIds);
        const Region moved = Polygons::Mapped(was.visible, turned);
        const float apart = Polygons::Area(Polygons::Subtract(is.visible, moved)) +
                            Polygons::Area(Polygons::Subtract(moved, is.visible));
        EXPECT_LT(apart, Polygons::Area(moved) * 1e-4f);
    }
    Open("levels/edited/13-flitta.svg");
    EXPECT_EQ(level->Name, "Flitta");
}

// An editor saved copies of shipped levels, of the same names, after two slips. Inkscape 1.2 made them. The whole
// drawing turned, which carries some of it past the sheet's edge:
//   inkscape --actions="select-all;transform-rotate:20;export-filename:saved.svg;export-do" 12-selko.svg
// and a stroke turned into the outline of its line, filled and with no stroke of its own:
//   inkscape --actions="select-by-id:frill-line;object-stroke-to-path;export-filename:saved.svg;export-do" 01-lumi.svg
// Each is named once, and the checks of the levels that load pass over it.
TEST_F(LevelContentTest, AnEditorsSlipIsNamedOnceWithWhatToChange) {
    const struct {
        std::string path, fault;
    } cases[] = {
        {"levels/edited/12-selko.svg", "rock: it passes the sheet's left edge by 96 units; move it inside"},
        {"levels/edited/01-lumi.svg",
         "frill-line: it is a filled shape, not a line; make it a line again, with a stroke and no fill"},
    };
    for (const auto& [path, fault] : cases) {
        EXPECT_THAT([&] { Template(path).Root(); },
                    testing::ThrowsMessage<ContentError>(testing::Eq(path + ": " + fault)));
    }
}
