/*
 * Passes error logging, group fades and renderer colours on to the engine.
 */
#include "framework/utility/FrameWorkUtility.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace FrameWorkUtility {

// The leading `::` reaches the engine's `Log`, which this function's name hides here.
void Log(const std::exception& error) { ::Log::Error("[Exception]{}", error.what()); }

void SetActive(CanvasGroup& group, bool isActive, float fadeTime) {
    // Ends an earlier fade, which would otherwise pull the alpha against the new one.
    Tweens::Kill(group);
    Tweens::Fade(group, isActive ? 1 : 0, fadeTime);
    group.blocksRaycasts = isActive;
}

void SetColor(Renderer& renderer, Color color) { renderer.PropertyBlock().SetColor("_Color", color); }

}  // namespace FrameWorkUtility
