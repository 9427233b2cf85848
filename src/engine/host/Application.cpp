/*
 * Sets the engine up from the launch settings, then makes each call of RunFrame one ordered pass
 * through clock, input, world, layout, drawing, scene changes and saving. The parts share their
 * state through app slots and static functions, so Draw needs no object and shows what the pass
 * has left so far.
 */
#include "engine/host/Application.h"

#include "engine/assets/Content.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Device.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Pointer.h"
#include "engine/core/Random.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/host/EngineTypes.h"
#include "engine/host/LogFile.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugRays.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePass.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace {

constexpr Color32 BarColor{0x3b, 0x2a, 0x4d, 0xff};

// Covers the window around the visible area. In a window 1000 wide whose area spans x 230 to 770,
// the side bars run from 0 to 230 and from 770 to 1000; where the area reaches an edge, the bar
// there has no thickness.
void DrawBars(DrawList& list) {
    const Vec2 window = Viewport::WindowSize();
    const Rect area = Viewport::Area();
    const Rect left{{0, 0}, {area.min.x, window.y}}, right{{area.max.x, 0}, window};
    const Rect top{{0, 0}, {window.x, area.min.y}}, bottom{{0, area.max.y}, window};
    for (const Rect& bar : {left, right, top, bottom}) list.AddSprite(nullptr, bar, Affine(), BarColor.ToColor());
}

}  // namespace

Application::Application(const LaunchSettings& settings) {
    Calendar::Set(settings.now, settings.utcOffset);
    OpenLog(settings.dataDir, settings.verbose);
    Random::Seed(settings.seed);
    Viewport::SetWindowSize(settings.windowSize);
    Device::Current().dataDir = settings.dataDir;
    Device::Current().appVersion = settings.version;
    for (const auto& folder : settings.contentFolders) Content::AddFolder(folder);
    RegisterEngineTypes();
    if (!settings.dataDir.empty()) Storage::Open(settings.dataDir);
}

Application::~Application() { Quit(); }

void Application::Quit() {
    // The destructor comes here too, after a host that may have quit already.
    if (World::IsQuitting()) return;
    World::Current().Quit();
    Storage::Flush();
}

void Application::OpenScene(const std::string& name) {
    Scenes::Load(name);
    // RunFrame activates loads only after it has drawn, too late for the first frame.
    AppSlot<Scenes>().ActivateLoads();
}

void Application::RunFrame(double realSeconds, Output* output) {
    World& world = World::Current();
    Routines& routines = AppSlot<Routines>();

    const int fixedSteps = Time::BeginFrame(realSeconds);
    AppSlot<Pointer>().BeginFrame();
    if (std::exchange(isWorldPaused, false)) world.Pause(false);
    Ui::DispatchPointerEvents();
    AppSlot<Mailbox>().Deliver();
    world.RunFirstFrames();
    // A frame may owe no fixed step or several; waiting routines resume after each one.
    for (int step = 0; step < fixedSteps; ++step) {
        world.RunFixedStep();
        routines.Resume(RoutinePhase::FixedStep);
    }
    world.RunFrame();
    routines.Resume(RoutinePhase::Frame);
    AppSlot<TweenRunner>().Update();
    Ui::UpdateLayout();
    // Comes before scenes change and objects are destroyed, so the picture still has this frame's
    // objects. Without an output the frame runs undrawn.
    if (output) output->ShowFrame();
    routines.Resume(RoutinePhase::EndOfFrame);
    AppSlot<Scenes>().ActivateLoads();
    world.RunDestruction();
    Audio::EndFrame();
    Storage::Commit();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    Device::Current().hasFocus = !paused;
    Audio::Suspend(paused);
    // The flag stays set until a frame runs, so pausing, returning and pausing again with no frame
    // between tells the world only once.
    if (paused && !std::exchange(isWorldPaused, true)) World::Current().Pause(true);
    Storage::Commit();
}

void Application::Draw(DrawList& list) {
    const Camera* camera = Camera::Main();
    if (camera) list.background = camera->background;
    // The bars lie outside the area, so the clip pushed next would cut them away.
    DrawBars(list);
    list.PushClip(Viewport::Area());
    Ui::Draw(list, Ui::Depth::BehindScene);
    if (camera) DrawScene(list, *camera);
    Ui::Draw(list, Ui::Depth::OverScene);
    if (camera) DebugRays::Draw(list, *camera);
    list.PopClip();
}
