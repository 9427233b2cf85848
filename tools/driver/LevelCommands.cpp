#include <fmt/ranges.h>

#include "Script.h"
#include "Solver.h"
#include "Wayfinder.h"
#include "drawing/draw/DrawController.h"
#include "drawing/level/Level.h"
#include "drawing/paint/PaintController.h"
#include "engine/core/World.h"

namespace {

// `solve [stroke | area | draw] [random]`: only areas and whole levels may be rubbed at random.
void Solve(Session& session, Arguments& arguments) {
    std::vector<std::string> words;
    while (!arguments.IsEmpty()) words.push_back(arguments.Word());
    const bool isRandom = !words.empty() && words.back() == "random";
    if (isRandom) words.pop_back();
    const std::string part = words.empty() ? "" : words.front();
    if (words.size() > 1 || (isRandom && !part.empty() && part != "area")) {
        throw std::runtime_error("cannot solve " + fmt::format("{}", fmt::join(words, " ")));
    }
    const Solver::Rubbing how = isRandom ? Solver::Rubbing::Random : Solver::Rubbing::Nearest;
    if (part == "stroke") return Solver(session).Trace();
    if (part == "area") return Solver(session).Rub(how);
    if (part == "draw") return Solver(session).DrawAll();
    if (!part.empty()) throw std::runtime_error("cannot solve " + part);
    Solver solver(session);
    solver.DrawAll();
    solver.PaintAll(how);
}

void ExpectDone(Session&, Arguments& arguments) {
    const Level& level = *Ref(World::FindFirst<Level>());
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
