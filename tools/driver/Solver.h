#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

class Level;
class PaintController;
class Session;

// The nearest place to the pen, in the scene, that still needs rubbing. Throws unless a colour has been chosen.
Vec2 NearestUncovered(const PaintController& paint);

// Plays the open level through the pointer. It looks at the level only to know where to go.
class Solver {
public:
    // Towards the nearest place that still needs it, or all over the area at random, as a child scribbles.
    enum class Rubbing { Nearest, Random };

    // Waits for a level to open.
    explicit Solver(Session& session);

    // The next stroke.
    void Trace();
    // Every stroke that is left, and on to the choice of a colour.
    void DrawAll();
    // Rubs the area whose colour has been chosen until it can be confirmed, and notes how much of it was painted then.
    void Rub(Rubbing how = Rubbing::Nearest);
    // Rubs all over that area for so long, and lifts the finger only then.
    void Scribble(double seconds);
    // With the right colours, up to the win.
    void PaintAll(Rubbing how = Rubbing::Nearest);

private:
    // Closes the ads and the tutorial that come up meanwhile.
    void Await(const std::string& what, const std::function<bool()>& condition);
    void Tap(const std::string& target);
    void PressOnPen();
    Vec2 NextPlace(Rubbing how);
    // The middle of a piece of the area, at random.
    Vec2 RandomPiece();
    void NotePainted();

    Session& session;
    Ref<Level> level;
    RandomStream random;
};
