/*
 * Keeps one application-wide list of views, each known by its address, and works out their
 * rectangles only when asked.
 */
#include "sdk/ads/AdViews.h"

#include "engine/core/AppSlot.h"

namespace {

struct ShownView {
    const void* view;
    std::function<Rect()> where;
};

std::vector<ShownView>& Views() { return AppSlot<std::vector<ShownView>>(); }

}  // namespace

std::vector<Rect> AdViews::Shown() {
    std::vector<Rect> rects;
    for (const ShownView& shown : Views()) {
        // A view that is entered but has no area at the moment is left out.
        if (const Rect rect = shown.where(); !rect.IsEmpty()) rects.push_back(rect);
    }
    return rects;
}

void AdViews::Enter(const void* view, std::function<Rect()> where) {
    // Entering again replaces the earlier entry, so no view counts twice.
    Leave(view);
    Views().push_back({view, std::move(where)});
}

void AdViews::Leave(const void* view) {
    std::erase_if(Views(), [view](const ShownView& shown) { return shown.view == view; });
}
