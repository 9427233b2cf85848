#include "Monkey.h"

#include <array>

#include "Session.h"
#include "Targets.h"
#include "engine/core/Viewport.h"

namespace {

class Monkey {
public:
    Monkey(Session& session, RandomStream& random) : session(session), random(random) {}

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr std::array<Habit, 8> Habits{{{24, &Monkey::TapControl},
                                                      {6, &Monkey::HammerControls},
                                                      {8, &Monkey::TapAnywhere},
                                                      {14, &Monkey::DragControl},
                                                      {18, &Monkey::Hold},
                                                      {18, &Monkey::Rub},
                                                      {10, &Monkey::Rest},
                                                      {2, &Monkey::Pause}}};
        int roll = random.Range(0, 100);
        for (const Habit& habit : Habits) {
            if ((roll -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

private:
    Vec2 Anywhere(float margin = 0) {
        const float x = random.Range(margin, 1 - margin);
        return Viewport::Area().PointAt({x, random.Range(margin, 1 - margin)});
    }
    Vec2 NearTheMiddle() { return Anywhere(0.25f); }
    Vec2 OnAControl() {
        const std::vector<Object*> controls = LiveControls();
        if (controls.empty()) return Anywhere();
        return ScreenPlace(*controls[static_cast<std::size_t>(random.Range(0, static_cast<int>(controls.size())))]);
    }

    void TapControl() {
        session.Tap(OnAControl());
        session.RunFrames(random.Range(0, 40));
    }
    // Faster than any animation, and at places chosen before the first tap has had its effect.
    void HammerControls() {
        const std::array places{OnAControl(), OnAControl()};
        for (int taps = random.Range(2, 5); taps > 0; --taps) session.Tap(places[random.Next() % places.size()]);
    }
    void TapAnywhere() { session.Tap(Anywhere()); }
    void DragControl() {
        session.Press(OnAControl());
        const Vec2 end = random.Value() < 0.7f ? OnAControl() : Anywhere();
        session.MoveTo(end, random.Range(1, 20));
        session.Release();
    }
    void Hold() {
        session.Press(NearTheMiddle());
        session.RunSeconds(random.Range(0.2f, 6.0f));
        if (random.Value() < 0.03f) Pause();
        session.Release();
    }
    void Rub() {
        session.Press(NearTheMiddle());
        for (int strokes = random.Range(2, 14); strokes > 0; --strokes) {
            const Vec2 end = Anywhere(0.1f);
            session.MoveTo(end, random.Range(4, 16));
        }
        session.Release();
    }
    void Rest() { session.RunSeconds(random.Range(0.1f, 3.0f)); }
    void Pause() {
        session.SetPaused(true);
        session.RunSeconds(random.Range(0.1f, 20.0f));
        session.SetPaused(false);
    }

    Session& session;
    RandomStream& random;
};

}  // namespace

void PlayMonkey(Session& session, RandomStream& random, double seconds) {
    Monkey monkey(session, random);
    const int lastFrame = Time::FrameCount() + static_cast<int>(seconds * Session::FramesPerSecond);
    while (Time::FrameCount() < lastFrame) monkey.Act();
}
