/*
 * Draws a banner or MREC card and keeps it in step with its state. The setters and Fill store what
 * changed and then call Update, which creates the card when it is first seen, hides or places it,
 * and enters it in AdViews or takes it out. The destructor does the same clean-up for good.
 */
#include "sdk/local/ads/HouseView.h"

#include "engine/assets/Template.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Viewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/ads/AdViews.h"

namespace {

const char* TemplatePath(HouseView::Kind kind) {
    if (kind == HouseView::Kind::Mrec) return "templates/ads/mrec.json";
    return kind == HouseView::Kind::Banner ? "templates/ads/banner.json" : "templates/ads/native-banner.json";
}

}  // namespace

Vec2 HouseView::ScreenSize() { return Viewport::LayoutSize() / UnitsPerDp; }
float HouseView::PixelsPerDp() { return UnitsPerDp * Viewport::Scale(); }

HouseView::HouseView(Kind kind) : kind(kind) {
    SetSize(kind == Kind::Mrec ? MrecSize : Vec2(ScreenSize().x, BannerHeight));
}

HouseView::~HouseView() {
    AdViews::Leave(this);
    if (canvas) canvas->Destroy();
}

void HouseView::Fill() {
    // Each fill counts anew. A fill while the view is hidden keeps its impression until
    // SetShown(true).
    isFilled = isFresh = true;
    Update();
}

void HouseView::SetShown(bool shown) {
    isShown = shown;
    Update();
}

// On a screen 400 wide, a width of 399 or more counts as full.
void HouseView::SetSize(Vec2 newSize) {
    size = newSize;
    // Short of a rounding error.
    isFullWidth = size.x >= ScreenSize().x - 1;
    Update();
}

void HouseView::SetPlace(Vec2 fractions) {
    place = fractions;
    Update();
}

void HouseView::Update() {
    const bool isSeen = isShown && isFilled;
    if (isSeen && !canvas) CreateCard();
    // The canvas is only switched off while unseen, and is used again at the next showing.
    if (canvas) canvas->SetActive(isSeen);
    if (!isSeen) {
        AdViews::Leave(this);
        return;
    }
    PlaceCard();
    // The card goes with the world, which may end before this view.
    AdViews::Enter(this, [this] { return card ? Ui::ScreenRect(*card) : Rect{}; });
    // The flag is cleared as it is read, so later updates of the same ad post no second
    // impression.
    if (std::exchange(isFresh, false)) Mailbox::Post({this, [this] { onImpression(); }});
}

void HouseView::CreateCard() {
    canvas = Instantiate(Template(TemplatePath(kind)));
    canvas->KeepAcrossScenes();
    card = canvas->Child(0);
    card->Require<Button>().onClick.Add(this, [this] { Mailbox::Post({this, [this] { onClick(); }}); });
}

// By anchors, so that it keeps its place when the window changes shape.
void HouseView::PlaceCard() const {
    // Places count down from the top and anchors up from the bottom: BottomCenter {0.5, 1} becomes
    // {0.5, 0}.
    const Vec2 anchor{place.x, 1 - place.y};
    card->SetAnchors(isFullWidth ? Rect{{0, anchor.y}, {1, anchor.y}} : Rect::At(anchor));
    // With the pivot equal to the anchor, a card at the bottom rests its own bottom edge there and
    // stays inside the screen.
    card->SetPivot(anchor);
    // At full width the anchors already span the screen, so the extra width is 0. A height of 75
    // becomes 150 units.
    card->SetSizeDelta(Vec2(isFullWidth ? 0 : size.x, size.y) * UnitsPerDp);
    card->SetAnchoredPosition({0, 0});
}
