/*
 * Plays the game at random for a length of game time, to bring about states that no script thinks
 * of. `PlayMonkey` calls `Act` until the frames are used up, and `Act` draws one habit by weight
 * and runs it to its end through the session. All choices come from the one stream passed in, so
 * their order is part of what makes a run repeatable: another draw shifts the ones after it.
 */
#include "Monkey.h"

#include <array>

#include "Session.h"
#include "Solver.h"
#include "Targets.h"
#include "beats/bar/VunkelIcon.h"
#include "beats/stage/VunkelPosition.h"
#include "drawing/level/Level.h"
#include "drawing/paint/PaintController.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

// Each leads one step further from a level, the last to the other mode.
constexpr std::array WaysOut{
    "ScreenSkin.btnBack", "PopupLevelComplete.btnHome", "ScreenSelectLevelPaint._btnBack", "ScreenInGame.btnBack",
    "ButtonHome",         "SceneHome._btnBeatMode"};
// Tried before a step is played, since each of these takes a tap rather than a held finger.
constexpr std::array StepsOfPainting{"PopupPaintTUT", "ScreenInGame.btnConfirmPaint", "ItemColor.btnColor"};

class Monkey {
public:
    Monkey(Session& session, RandomStream& random) : session(session), random(random) {}

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 100, the number of possible rolls, and so read as percentages.
        // With a smaller sum some rolls would do nothing; with a larger one the last habits would
        // lose part of their chance.
        static constexpr std::array<Habit, 13> Habits{{{24, &Monkey::TapControl},
                                                       {12, &Monkey::HammerControls},
                                                       {4, &Monkey::HoldControl},
                                                       {6, &Monkey::TapAnywhere},
                                                       {13, &Monkey::DragControl},
                                                       {4, &Monkey::Hold},
                                                       {5, &Monkey::Rub},
                                                       {2, &Monkey::TurnWheel},
                                                       {17, &Monkey::Concentrate},
                                                       {2, &Monkey::Leave},
                                                       {7, &Monkey::Rest},
                                                       {3, &Monkey::Pause},
                                                       {1, &Monkey::LoseConnection}}};
        int roll = random.Range(0, 100);
        for (const Habit& habit : Habits) {
            // Takes weights off the roll until it falls below zero. A roll of 40 goes to 16, 4, 0
            // and then -6, which picks `TapAnywhere`; zero itself still goes on.
            if ((roll -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

private:
    // `margin` is the fraction left free on every side, so 0.25 keeps to the middle half of each
    // direction.
    Vec2 Anywhere(float margin = 0) {
        const float x = random.Range(margin, 1 - margin);
        return Viewport::Area().PointAt({x, random.Range(margin, 1 - margin)});
    }
    Vec2 NearTheMiddle() { return Anywhere(0.25f); }
    Vec2 OnAControl() {
        const std::vector<Object*> controls = LiveControls();
        // With no control on show there is no index to draw, so any place will do.
        if (controls.empty()) return Anywhere();
        return ScreenPlace(*controls[static_cast<std::size_t>(random.Range(0, static_cast<int>(controls.size())))]);
    }
    template <class T>
    Vec2 OnOneOf() {
        const std::vector<T*> all = World::FindAll<T>();
        return all.empty() ? Anywhere() : ScreenPlace(all[random.Next() % all.size()]->GetObject());
    }

    void TapControl() {
        session.Tap(OnAControl());
        // The wait may be nothing at all, so that the next act can come in the middle of what the
        // tap has started.
        session.RunFrames(random.Range(0, 40));
    }
    // Faster than any animation, and at places chosen before the first tap has had its effect.
    void HammerControls() {
        const std::array places{OnAControl(), OnAControl()};
        for (int taps = random.Range(2, 5); taps > 0; --taps) session.Tap(places[random.Next() % places.size()]);
    }
    // The screen may have become another by the time that the finger lifts.
    void HoldControl() {
        session.Press(OnAControl());
        session.RunSeconds(random.Range(0.1f, 3.0f));
        session.Release();
    }
    void TapAnywhere() { session.Tap(Anywhere()); }
    void DragControl() {
        session.Press(OnAControl());
        // Seven drags in ten end on a control, the others anywhere.
        const Vec2 end = random.Value() < 0.7f ? OnAControl() : Anywhere();
        session.MoveTo(end, random.Range(1, 20));
        session.Release();
    }
    void Hold() {
        session.Press(NearTheMiddle());
        session.RunSeconds(random.Range(0.2f, 6.0f));
        // Now and then the game is paused with the finger still down, and the release comes only
        // after it has resumed.
        if (random.Value() < 0.03f) Pause();
        session.Release();
    }
    void Rub() {
        session.Press(NearTheMiddle());
        // The finger stays down from the first stroke to the last.
        for (int strokes = random.Range(2, 14); strokes > 0; --strokes) {
            const Vec2 end = Anywhere(0.1f);
            session.MoveTo(end, random.Range(4, 16));
        }
        session.Release();
    }
    void TurnWheel() { session.TurnWheel(random.Range(-8.0f, 8.0f)); }
    // Gets on with the level or the band, and is distracted just as a step has been finished.
    void Concentrate() {
        // Each loop ends as soon as its own control is out of reach. A screen with neither control
        // skips both, leaving only the chance of some hammering.
        for (int steps = random.Range(1, 6); steps > 0 && Target("VunkelIcon").IsReachable(); --steps) PlaceCharacter();
        for (int steps = random.Range(1, 50); steps > 0 && Target("ScreenInGame.btnUndo").IsReachable(); --steps) {
            PlayStep();
        }
        if (random.Value() < 0.5f) HammerControls();
    }
    void PlayStep() {
        const Ref<Level> level = World::FindFirst<Level>();
        // A tap on one of the painting steps uses up the whole step, as the screen may be another
        // after it.
        if (!level || TapFirstReachable(session, StepsOfPainting)) return;
        // Asks for the level anew each time, because it may go away during any of the frames that
        // run between the calls.
        const auto isPainting = [&level] { return level && !level->paint->IsBlocked(); };
        session.Press(isPainting() ? ScreenPlace(level->paint->pen->GetObject()) : NearTheMiddle());
        for (int moves = random.Range(5, 25); moves > 0; --moves) {
            if (isPainting()) {
                // The nearest uncovered place is sought again for each move, since the move before
                // may have covered the last one. It is a place in the world and has to be turned
                // into screen pixels.
                session.MoveTo(Camera::Main()->WorldToScreen() * NearestUncovered(*level->paint), 4);
            } else {
                // With no paint to aim at, the finger is held still for the same time.
                session.RunFrames(4);
            }
        }
        session.Release();
    }
    void PlaceCharacter() {
        session.Press(OnOneOf<VunkelBeats::VunkelIcon>());
        // Chosen after the press, whose frame may have changed which positions there are.
        const Vec2 slot = OnOneOf<VunkelBeats::VunkelPosition>();
        session.MoveTo(slot, random.Range(1, 20));
        session.Release();
    }
    void Leave() {
        // Stops early once a `VunkelIcon` can be reached, for then the way out has led to the
        // other mode.
        for (int steps = random.Range(1, 6); steps > 0 && !Target("VunkelIcon").IsReachable(); --steps) {
            TapFirstReachable(session, WaysOut);
            session.RunSeconds(random.Range(0.0f, 2.5f));
        }
    }
    void Rest() { session.RunSeconds(random.Range(0.1f, 3.0f)); }
    void Pause() {
        session.SetPaused(true);
        session.RunSeconds(random.Range(0.1f, 20.0f));
        session.SetPaused(false);
    }
    void LoseConnection() {
        session.SetOnline(false);
        // These acts are drawn like any others and may include this habit again. At 1 in 100 for
        // each of at most three acts, the nesting soon ends.
        for (int acts = random.Range(1, 4); acts > 0; --acts) Act();
        session.SetOnline(true);
    }

    Session& session;
    // Borrowed from the caller, whose stream therefore moves on with each act.
    RandomStream& random;
};

}  // namespace

void PlayMonkey(Session& session, RandomStream& random, double seconds) {
    Monkey monkey(session, random);
    // Counted in frames of game time, not by the clock. The limit is looked at only between acts,
    // so the last one may run past it, by up to some 20 s if it is a pause.
    const int lastFrame = Time::FrameCount() + static_cast<int>(seconds * Session::FramesPerSecond);
    while (Time::FrameCount() < lastFrame) monkey.Act();
}
