/*
 * Draws a curve behind a moving pencil and, on a clock of its own, changes the scene. The first
 * frame measures the curve and calls `LoadScene`, which sets the drawing speed and starts the
 * routine. The routine raises `StartLoading`, and from then on the fixed steps add to the line
 * until `t` reaches the length. The scene change waits for the routine's timer, not for the
 * pencil.
 */
#include "screens/loading/LoadingControl.h"

#include "engine/core/Time.h"
#include "engine/geometry/SplinePath.h"
#include "engine/ui/Text.h"
#include "library/scenes/SharedUIManager.h"
#include "screens/SceneNames.h"
#include "screens/Screens.h"
#include "services/ads/AdsManager.h"

namespace {

constexpr float DrawingSeconds = 6, PauseAfterAd = 0.5f;
constexpr float LineRadius = 0.1f, PointSpacing = 0.2f;

}  // namespace

void LoadingControl::Describe(Fields& fields) {
    fields.Required("_onLoadingDone", _onLoadingDone);
    fields.Optional("loadingDuration", loadingDuration);
    fields.Required("tfPencil", tfPencil);
    fields.Required("spline", spline);
    fields.Required("lineRenderer", lineRenderer);
    fields.Optional("templatePoint", templatePoint);
    fields.Required("tmpPercent", tmpPercent);
}

void LoadingControl::OnFirstFrame() {
    // Must be set before `StartLoading` is: with a length of 0, the first fixed step would end the
    // drawing.
    _length = spline->Length();
    loadingDuration = DrawingSeconds;
    firstPoint = spline->PositionAt(0);
    LoadScene(SceneNames::Drawing, loadingDuration);
}

void LoadingControl::OnFixedStep() {
    if (StartLoading) LoadingUntilDoneProcess();
}

void LoadingControl::LoadScene(const std::string& id, float time) {
    // Length over time: a curve 12 long in 6 seconds gives 2 a second.
    speed = spline->Length() / time;
    Start(IELoadScene(id, time));
}

// `id` is taken by value because the routine outlives the caller's string.
Routine LoadingControl::IELoadScene(std::string id, float time) {
    StartLoading = true;
    co_await GameSeconds(time);
    AdsManager::Instance().ShowAOA(false);
    co_await GameSeconds(PauseAfterAd);
    MyLib::SharedUIManager::Instance()->LoadScene(id, 0);
    _onLoadingDone->RaiseEvent();
}

void LoadingControl::LoadingUntilDoneProcess() {
    if (t >= _length) {
        StartLoading = false;
        return;
    }
    // Turns the distance drawn into a fraction of the curve, which `PositionAt` needs.
    const float fraction = spline->Travel(0, t);
    const Vec3 position = spline->PositionAt(fraction);
    prop = {firstPoint, position, LineRadius};
    lineRenderer->Append(prop);
    lineRenderer->Apply();
    firstPoint = position;
    tfPencil->SetPosition(position);
    t += Time::FixedDelta * speed;
    tmpPercent->SetText(Screens::PercentText(RoundToInt(fraction * 100)));
}

void LoadingControl::GenPoints() {
    const float length = spline->Length();
    // Rounds up: a length of 1.1 gives 6 copies, the last at 1.0.
    const int count = static_cast<int>(std::ceil(length / PointSpacing));
    for (int i = 0; i < count; ++i) {
        Instantiate(templatePoint, &spline->GetObject()).SetPosition(spline->PositionAt(i * PointSpacing / length));
    }
}
