/*
 * Lets a script find a level or a way to a target, solve a level wholly or in part, and check how
 * far it has got. The solving itself is left to `Solver`, which is made anew for each command.
 */
#include <fmt/core.h>

#include "Script.h"
#include "Solver.h"
#include "Wayfinder.h"
#include "drawing/draw/DrawController.h"
#include "drawing/level/Level.h"
#include "drawing/paint/PaintController.h"
#include "engine/core/World.h"

namespace {

// Without a word it solves the whole level, strokes before areas; a word picks a single part, and
// an unknown one throws.
void Solve(Session& session, Arguments& arguments) {
    const std::string part = arguments.IsEmpty() ? "" : arguments.Word();
    if (part == "stroke") return Solver(session).Trace();
    if (part == "area") return Solver(session).Rub();
    if (part == "draw") return Solver(session).DrawAll();
    if (!part.empty()) throw std::runtime_error("cannot solve " + part);
    Solver solver(session);
    solver.DrawAll();
    solver.PaintAll();
}

void ExpectDone(Session&, Arguments& arguments) {
    const Level& level = *Ref(World::FindFirst<Level>());
    // Strokes come first on the line, then areas. Both must match exactly: 3 strokes pass only
    // while the index is 3, not once it is 4.
    const double strokes = arguments.Number(), areas = arguments.Number();
    if (level.draw->Index() != strokes || level.paint->Index() != areas) {
        throw std::runtime_error(
            fmt::format("{} strokes and {} areas are done", level.draw->Index(), level.paint->Index()));
    }
}

}  // namespace

void AddLevelCommands(Commands& commands) {
    commands["find-level"] = [](Session& session, Arguments&) { FindLevel(session); };
    commands["find"] = [](Session& session, Arguments& arguments) { FindWay(session, arguments.NextTarget()); };
    commands["solve"] = Solve;
    commands["scribble"] = [](Session& session, Arguments& arguments) {
        Solver(session).Scribble(arguments.Seconds());
    };
    commands["expect-done"] = ExpectDone;
}
