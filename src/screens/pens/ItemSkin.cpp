/*
 * Draws one pen as a cell with its lock, unlock hint, tick and new badge, and passes taps on
 * through a callback. SetData comes first, because the later setters and Init read the content
 * pointer it stores, and the pen must outlive the cell's use of it. RefeshData reads ownership and
 * selection from the user's profile, while the badge rests on a flag of its own in Prefs, keyed by
 * the pen's id.
 */
#include "screens/pens/ItemSkin.h"

#include <fmt/core.h>

#include "engine/render/ParticleSystem.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataUser.h"
#include "screens/Screens.h"

namespace {

constexpr int LevelsPerPen = DataUser::FullProgress / DataUser::ProgressPerLevel;
constexpr float ShowSeconds = 0.35f;

std::string NewKey(const SkinContent& pen) { return fmt::format("NewSkin_{0}", pen.id); }

}  // namespace

void ItemSkin::Describe(Fields& fields) {
    fields.Required("goLevel", goLevel);
    fields.Optional("goAdsView", goAdsView);
    fields.Required("container", container);
    fields.Required("lockScreenGo", lockScreenGo);
    fields.Required("lockGo", lockGo);
    fields.Required("tickSelectGo", tickSelectGo);
    fields.Required("_panelLevelGo", _panelLevelGo);
    fields.Required("_getAdsGo", _getAdsGo);
    fields.Required("iconNew", iconNew);
    fields.Required("percentUnlockTmp", percentUnlockTmp);
    fields.Required("skinPenImage", skinPenImage);
    fields.Optional("backgroundImage", backgroundImage);
    fields.Required("btnSelect", btnSelect);
    fields.Required("_magicDustParticleSystem", _magicDustParticleSystem);
}

ItemSkin& ItemSkin::SetData(const SkinContent& item) {
    content = &item;
    return *this;
}

ItemSkin& ItemSkin::SetCallbackSelected(Callback<ItemSkin&> callback) {
    onItemSelected = std::move(callback);
    return *this;
}

// Only a PlayGame pen gets the text; others keep what they had. If LevelsPerPen were 5, the third
// such pen would read 15 Levels.
ItemSkin& ItemSkin::SetIndexUnlockByPlayGame(int index) {
    if (content->unlockMethod == GameUnlockMethod::PlayGame) {
        percentUnlockTmp->SetText(fmt::format("{0} Levels", index * LevelsPerPen));
    }
    return *this;
}

void ItemSkin::Init() {
    skinPenImage->sprite = content->penAsset.conceptArt;
    RefeshData();
    btnSelect->onClick.Add(this, &ItemSkin::OnSelectItem);
}

ItemSkin& ItemSkin::RefeshData() {
    _isUnlock = Screens::User().IsUnlockPen(content->id);
    ShowLock(!_isUnlock);
    // _isUnlock must be set by now, as SetSelected uses it to decide on the badge.
    SetSelected(_isUnlock && Screens::User().GetSelectedPen() == content->id);
    return *this;
}

void ItemSkin::ShowLock(bool isLocked) {
    const bool isByAd = content->unlockMethod == GameUnlockMethod::Ads;
    lockScreenGo->SetActive(isLocked);
    lockGo->SetActive(isLocked);
    _getAdsGo->SetActive(isLocked && isByAd);
    _panelLevelGo->SetActive(isLocked && !isByAd);
    percentUnlockTmp->GetObject().SetActive(isLocked && !isByAd);
}

void ItemSkin::SetAdsView(bool isAdsView) {
    goLevel->SetActive(!isAdsView);
    if (goAdsView) goAdsView->SetActive(isAdsView);
}

void ItemSkin::OnSelectItem() {
    // Without a callback the tap gives no animation either.
    if (!onItemSelected) return;
    onItemSelected(*this);
    PlayAnimSelectButton();
}

void ItemSkin::PlayAnimSelectButton() { Screens::Dip(*container); }

void ItemSkin::Show() { Screens::Pop(*container, 0, ShowSeconds); }

void ItemSkin::SetSelected(bool isSelected) {
    tickSelectGo->SetActive(isSelected);
    // Clear the flag before the badge is drawn, as _isNew reads it back from Prefs.
    if (isSelected) SetIsNew(false);
    iconNew->SetActive(_isNew() && _isUnlock);
}

void ItemSkin::Unlock() {
    ShowLock(false);
    // Goes by the saved flag alone, since _isUnlock still holds the answer of the last refresh.
    iconNew->SetActive(_isNew());
    _magicDustParticleSystem->Play();
}

// A pen with no saved value counts as new, by the default of 1.
bool ItemSkin::_isNew() const { return Prefs().GetInt(NewKey(*content), 1) == 1; }

void ItemSkin::SetIsNew(bool isNew) { Prefs().SetInt(NewKey(*content), isNew ? 1 : 0); }
