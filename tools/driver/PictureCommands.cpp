/*
 * Script commands for a picture that is painted in steps: one rubs the current step until its
 * button shows, the other checks how many steps are done.
 */
#include <fmt/core.h>

#include "Rubbing.h"
#include "Script.h"
#include "Targets.h"
#include "drawing/pen/PenControl.h"
#include "drawing/picture/PaintingPictureLevel.h"
#include "drawing/picture/SpriteRendererContent.h"
#include "engine/core/World.h"

namespace {

// Longer than the pen and the camera take to reach a step.
constexpr double SettleSeconds = 1;

const PaintingPictureLevel& OpenPicture() {
    const auto* picture = World::FindFirst<PaintingPictureLevel>();
    if (!picture) throw std::runtime_error("no picture is open");
    return *picture;
}

void RubStep(Session& session, Arguments&) {
    session.RunSeconds(SettleSeconds);
    const Ref<Object> doneButton = Target("ScreenInGamePaintingPicture._doneStepButton").Find();
    const Ref<Object> pen = OpenPicture().Pen().GetObject();
    session.Press(ScreenPlace(*pen));
    // The condition does the rubbing itself: each round finishes one move to the nearest uncovered
    // piece and then looks at the button. Once all pieces are covered, the target is the pen's own
    // place, and the rounds go on until the button shows.
    session.RunUntil("the step to be covered", [&] {
        RubTo(session, NearestUncovered(OpenPicture().Current().Coverage(), *pen));
        return doneButton->IsActiveSelf();
    });
    session.Release();
}

void ExpectSteps(Session&, Arguments& arguments) {
    const int done = OpenPicture().Step();
    if (done != arguments.Number()) throw std::runtime_error(fmt::format("{} steps are done", done));
}

}  // namespace

void AddPictureCommands(Commands& commands) {
    commands["rub-step"] = RubStep;
    commands["expect-steps"] = ExpectSteps;
}
