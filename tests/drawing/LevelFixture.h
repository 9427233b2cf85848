/*
 * Gives tests a running level without the app's screens: one class plays the level's host and
 * keeps what the level asks for, the other builds the scene and opens levels in it. Control goes
 * from a test's presses to the level and comes back as callbacks that the level leaves in the
 * host, which a test then calls as a tap would. The managers, cameras and host must exist before a
 * level opens, so the constructor makes them.
 */
#pragma once

#include "drawing/draw/DrawController.h"
#include "drawing/level/Level.h"
#include "drawing/level/LevelHost.h"
#include "drawing/paint/PaintController.h"
#include "engine/render/Camera.h"
#include "support/AppTest.h"

// Stands in for the screens, and shows what a level has asked of them.
class RecordingHost : public LevelHost {
public:
    bool IsPlay() const override { return isPlay; }
    void OnDrawStart() override { isPlay = true; }
    void ShowColorPanel(const ColorContent& colors, Callback<Color> onChosen) override {
        palette = colors;
        choose = std::move(onChosen);
        ++panelCount;
    }
    // An empty callback means that no panel is open, so tests can wait for one by testing choose.
    void DisableColorPanel() override { choose = nullptr; }
    void SetActiveButtonConfirmPaint(Callback<> onCompletePaint) override { confirm = std::move(onCompletePaint); }
    void ResetButtonConfirmPaint() override { confirm = nullptr; }
    Rect GetMinMaxPositionPaint() const override { return {{-6, -11}, {6, 11}}; }
    void UpdatePictures(const CollectionItem&) override {}

    bool isPlay = false;
    int panelCount = 0;
    ColorContent palette;
    Callback<Color> choose;
    Callback<> confirm;
};

// The managers, a camera and a host: all that a level needs.
class LevelFixture : public AppTest {
protected:
    LevelFixture() {
        Instantiate(Template("templates/manager.json"));
        Place(R"({"components": {"CameraManager": {"_cameraMain": "Main", "_cameraCapture": "Capture"}}, "children": [
            {"name": "Main", "tag": "MainCamera", "components": {"Camera": {}}},
            {"name": "Capture", "components": {"Camera": {}}}]})");
        host = Object::Create("Host").Add<RecordingHost>();
        RunFrames();
    }

    void Open(const std::string& path) {
        // Only the level is replaced here: wins and the host's fields carry over from the last
        // one.
        if (level) {
            level->Clear();
            level->GetObject().DestroyNow();
        }
        level = Instantiate<Level>(Template(path));
        level->Init(ModeType::TOLVANE, 0, nullptr, {&owner, [this](bool) { ++wins; }});
        RunFrames();
    }

    static Vec2 OnScreen(Vec2 worldPoint) { return Camera::Main()->WorldToScreen() * worldPoint; }

    void DrawStroke() {
        const int stroke = level->draw->Index();
        Press(OnScreen({0, 0}));
        ASSERT_TRUE(RunUntil([&] { return level->draw->Index() > stroke; }));
        Release();
    }

    Ref<RecordingHost> host;
    Ref<Level> level;
    int wins = 0;
};
