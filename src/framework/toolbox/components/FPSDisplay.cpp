/*
 * Builds a text overlay when enabled, refreshes it in every frame and destroys it when disabled.
 * The smoothed time is a member and carries over to the next enabling.
 */
#include "framework/toolbox/components/FPSDisplay.h"

#include <fmt/core.h>

#include <limits>

#include "engine/core/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

constexpr float Smoothing = 0.1f;
constexpr Color Yellow{1, 1, 0, 1};
// A label shrinks its text to fit, so its box must hold a whole line.
constexpr float LineHeight = 1.3f;

}  // namespace

void FPSDisplay::OnEnable() {
    overlay = Object::Create("FPS", &GetObject());
    overlay->Add<Canvas>().sortingOrder = std::numeric_limits<int>::max();
    Object& box = Object::Create("Label", overlay.Get());
    // Stretched along the top edge, the box takes its parent's width, so a width delta of 0 fills
    // it.
    box.SetAnchors({{0, 1}, {1, 1}});
    box.SetPivot({0, 1});
    label = box.Add<Text>();
    label->align = TextAlign::Left;
    label->wrap = false;
    label->color = Yellow;
}

void FPSDisplay::OnFrame() {
    // Closes a tenth of the gap each frame: from 0, frames of 20 ms read 2, then 3.8, so the first
    // readings are too fast.
    deltaTime += (Time::Delta() - deltaTime) * Smoothing;
    // Whole-number division: a height of 1080 gives 43 pixels.
    const int fontPixels = static_cast<int>(Viewport::Area().Height()) * 2 / 50;
    label->fontSize = static_cast<float>(fontPixels) / Viewport::Scale();
    label->GetObject().SetSizeDelta({0, label->fontSize * LineHeight});
    label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void FPSDisplay::OnDisable() { overlay->Destroy(); }
