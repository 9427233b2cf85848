/*
 * Plays a level to its end with pointer input alone: first the strokes, then each area with its
 * colour. Most waits pass `RunUntil` a condition that also acts, closing what covers the picture
 * or rubbing on, and so one round may run many frames. Which stroke or area is next is read from
 * the level's own controllers. The pointer is up between the public calls, and each one that needs
 * it presses anew.
 */
#include "Solver.h"

#include <fmt/core.h>

#include "Ads.h"
#include "Rubbing.h"
#include "Session.h"
#include "Targets.h"
#include "drawing/draw/DrawController.h"
#include "drawing/level/Level.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PaintController.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Pointer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/ui/Ui.h"

namespace {

constexpr const char* ConfirmButton = "ScreenInGame.btnConfirmPaint";
// The longest that the pen and the camera take to come to rest.
constexpr double SettleSeconds = 1.5;

// The middle of the screen stands for the whole picture: it is free when no control lies there.
bool IsPictureFree() { return Ui::Raycast(Viewport::Area().Center()).empty(); }

bool IsConfirmShown() { return Ref(Target(ConfirmButton).Find())->IsActiveSelf(); }

void CloseObstacles(Session& session) {
    if (IsPictureFree() || CloseFullScreenAd(session)) return;
    const Object* tutorial = Target("PopupPaintTUT").Find();
    for (const Object* control : LiveControls()) {
        // Returns after one tap, because the frames that it runs can change which controls are
        // live. The caller's next round looks again.
        if (tutorial && control->IsInside(*tutorial)) return session.Tap(ScreenPlace(*control));
    }
}

// For a pen that was left under a button.
void DragInwards(Session& session, const Object& pen) {
    const Vec2 middle = Viewport::Area().Center();
    session.Press(middle);
    // The pen keeps its distance from the finger, so it moves halfway to the middle: with the
    // middle at 500 and the pen at 100, the finger goes to 700 and the pen to 300.
    session.MoveTo(middle + (middle - ScreenPlace(pen)) / 2.0f);
    session.Release();
    session.RunSeconds(SettleSeconds);
}

const PolygonControl& CurrentArea(const PaintController& paint) {
    if (paint.IsBlocked()) throw std::runtime_error("no colour has been chosen");
    return *paint.paintContents.at(paint.Index())->polygonControl;
}

}  // namespace

Vec2 NearestUncovered(const PaintController& paint) {
    return NearestUncovered(CurrentArea(paint), paint.pen->GetObject());
}

// The session's seed also seeds the random rubbing, so the same seed gives the same choice of
// pieces.
Solver::Solver(Session& session) : session(session), random(session.Seed()) {
    Await("a level", [] { return World::FindFirst<Level>() && IsPictureFree(); });
    session.RunFrames();
    level = World::FindFirst<Level>();
}

void Solver::Await(const std::string& what, const std::function<bool()>& condition) {
    session.RunUntil(what, [&] {
        // Before the condition, so that it is judged after the frames that closing something took.
        CloseObstacles(session);
        return condition();
    });
}

void Solver::Tap(const std::string& target) {
    // An ad that comes up while the button settles is closed too.
    session.Tap(Target(target).AwaitReachable(session, [this] { CloseObstacles(session); }));
}

void Solver::Trace() {
    const int stroke = level->draw->Index();
    // An ad that comes up takes the finger off the picture.
    session.RunUntil("the end of a stroke", [&] {
        // Asked first, so that a finished stroke is not followed by a press that would begin the
        // next.
        if (level->draw->Index() != stroke) return true;
        if (Pointer::IsHeld()) return false;
        Await("the picture", IsPictureFree);
        // The finger is only held here and never moved; the stroke ends when the index changes.
        session.Press(Viewport::Area().Center());
        return false;
    });
    session.Release();
}

void Solver::DrawAll() {
    while (!level->draw->IsAllDrawn()) Trace();
    const Target swatch("ItemColor.btnColor");
    // A colour may already be chosen, and then no swatch needs to come up.
    Await("the colours", [&] { return !level->paint->IsBlocked() || swatch.IsReachable(); });
}

// The pen keeps the distance that it has from the finger at the press.
void Solver::PressOnPen() {
    // The pen must be at rest, or the press would miss the place where it was just seen.
    session.RunSeconds(SettleSeconds);
    const Object& pen = level->paint->pen->GetObject();
    Await("the pen", [&] {
        // Only with the picture free is a button the likely cover; otherwise the drag would land
        // on whatever lies over the picture.
        if (IsPictureFree() && !IsReachable(pen)) DragInwards(session, pen);
        return IsReachable(pen);
    });
    session.Press(ScreenPlace(pen));
}

void Solver::Rub(Rubbing how) {
    PressOnPen();
    session.RunUntil("the area to be covered", [&] {
        // Something that came up may have taken the finger off.
        if (!Pointer::IsHeld()) PressOnPen();
        RubTo(session, NextPlace(how), IsConfirmShown);
        return IsConfirmShown();
    });
    // Before the release, which runs another frame: the share is to be the one at the moment when
    // the button showed.
    NotePainted();
    session.Release();
}

Vec2 Solver::NextPlace(Rubbing how) {
    const PolygonControl& area = CurrentArea(*level->paint);
    if (how == Rubbing::Random) return RandomPiece();
    const Object& pen = level->paint->pen->GetObject();
    const Vec2 place = NearestUncovered(area, pen);
    // Every piece can be covered by the press alone, before the pen has painted anything: then it rubs across.
    return place != Vec2(pen.Position()) ? place : FarthestPiece(area, pen);
}

Vec2 Solver::RandomPiece() {
    const std::vector<Ref<PolygonCollider>>& pieces = CurrentArea(*level->paint).Pieces();
    // The area must have at least one piece, or the remainder is taken by zero.
    return pieces[random.Next() % pieces.size()]->Bounds().Center();
}

void Solver::NotePainted() {
    PaintContent& area = *level->paint->paintContents.at(level->paint->Index());
    session.paintedAreas.push_back({level->Name, area.GetObject().name, PaintedShare(area)});
}

void Solver::Scribble(double seconds) {
    PressOnPen();
    // The time is looked at between moves, so the last move is finished and can run over.
    for (const double end = Time::Now(Clock::Real) + seconds; Time::Now(Clock::Real) < end;) {
        RubTo(session, RandomPiece());
    }
    session.Release();
}

void Solver::PaintAll(Rubbing how) {
    const PaintController& paint = *level->paint;
    // Begins at the area that is open now: at index 1 of 3, areas 1 and 2 are painted. `Rub` goes
    // by the controller's index, so each confirmation has to move that on by one.
    for (int area = paint.Index(); area < level->CountColorStep(); ++area) {
        if (paint.IsBlocked()) Tap(fmt::format("ItemColor[{}].btnColor", paint.levelColor[area].indexCorrect));
        Rub(how);
        Tap(ConfirmButton);
        // The last area's swatches are still on their way out.
        session.RunSeconds(area + 1 < level->CountColorStep() ? SettleSeconds : 0);
    }
}
