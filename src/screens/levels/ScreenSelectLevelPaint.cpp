/*
 * Shows a theme's levels as a scrolling grid and starts the one that is picked. Each OnShow
 * refills the cells from the theme and its save, makes new ones only when there are too few, and
 * scrolls to the current level. A picked cell comes back through StartLevel. With isGuest set, the
 * screen shows guestTheme in place of the game's current theme and passes the choice to
 * GameController::RequestLevel without switching screens itself. A routine begun on the first
 * frame reads the themes' levels ahead.
 */
#include "screens/levels/ScreenSelectLevelPaint.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/data/DataManager.h"
#include "framework/utility/Extension.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/flow/LevelController.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/levels/ItemSelectLevelPaint.h"
#include "screens/manager/UIManager.h"
#include "screens/menus/PopupSetting.h"
#include "screens/menus/SceneSelectMode.h"
#include "services/ads/MrecBannerController.h"

void ScreenSelectLevelPaint::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Optional("_onShow", _onShow);
    fields.Optional("_onHide", _onHide);
    fields.Required("_panel", _panel);
    fields.Required("_background", _background);
    fields.Required("_logo", _logo);
    fields.Required("_btnSetting", _btnSetting);
    fields.Required("_btnBack", _btnBack);
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_gridLayoutGroup", _gridLayoutGroup);
    fields.Required("_cellLevelPrefab", _cellLevelPrefab);
    fields.Optional("isGuest", isGuest);
    fields.Optional("guestTheme", guestTheme);
}

void ScreenSelectLevelPaint::OnEnable() {
    Extension::AddListener(*_btnSetting, {this, &ScreenSelectLevelPaint::OnClick_Setting});
    Extension::AddListener(*_btnBack, {this, &ScreenSelectLevelPaint::OnClick_Back});
}

void ScreenSelectLevelPaint::OnFirstFrame() { Start(ReadLevelsAhead()); }

// One a frame: reading all of a theme's levels when the grid opens would stall that frame.
Routine ScreenSelectLevelPaint::ReadLevelsAhead() {
    const AssetRef<ModeAsset> themes = DataManager::Instance().GetAsset<ModeAsset>();
    for (const AssetRef<LevelAsset>& theme : themes->LevelAssets) {
        for (const LevelContent& content : theme->levelsList) {
            co_await NextFrame();
            // Called for the reading alone, so the result is dropped. Three themes of 20 levels
            // take 60 frames.
            content.level.Root();
        }
    }
}

void ScreenSelectLevelPaint::OnDisable() {
    Extension::RemoveListener(*_btnSetting, {this, &ScreenSelectLevelPaint::OnClick_Setting});
    Extension::RemoveListener(*_btnBack, {this, &ScreenSelectLevelPaint::OnClick_Back});
}

void ScreenSelectLevelPaint::OnShow() {
    ScreenBase::OnShow();
    // The panel goes on before ReloadItems, which ends by measuring the laid-out cells.
    SetPanelActive(true);
    _onShow.Invoke();
    ReloadItems();
    MrecBannerController::I().ShowBanner();
}

void ScreenSelectLevelPaint::OnHide() {
    ScreenBase::OnHide();
    SetPanelActive(false);
    _onHide.Invoke();
}

void ScreenSelectLevelPaint::SetPanelActive(bool isActive) {
    _background->GetObject().SetActive(isActive);
    _panel->SetActive(isActive);
}

LevelContainer ScreenSelectLevelPaint::ShownTheme() const {
    return isGuest ? GameController::ContainerOf(guestTheme) : GameController::Instance().LevelContainer;
}

// ScrollToTarget matches this pointer against the cells by address, so it must point into the
// theme's own list; a copy of the content would not be found.
const LevelContent* ScreenSelectLevelPaint::CurrentLevel() const {
    if (!isGuest) return LevelController::Instance().CurrentLevelContent();
    const LevelContainer container = ShownTheme();
    return &container.LevelAsset->GetLevelContent(container.LevelSave->currentLevel);
}

void ScreenSelectLevelPaint::ReloadItems() {
    const LevelContainer container = ShownTheme();
    const LevelAsset& theme = *container.LevelAsset;
    _background->sprite = theme.sprTheme;
    _logo->sprite = theme.sprLogo;

    // Cells are kept between themes. After a theme of 30 levels, one of 20 reuses the first 20
    // cells, and the other 10 stay hidden.
    for (Object* child : _scrollRect->content->Children()) child->SetActive(false);
    for (int i = 0; i < theme.GetCount(); ++i) {
        ItemSelectLevelPaint& cell = i < std::ssize(_listCells) ? *_listCells[i] : SpawnNewCell();
        cell.Setup_Level(i, container.LevelSave->CheckLevelUnlocked(i), theme.levelsList[i]);
        cell.ChangeFrame(theme.sprItemFrame, theme.sprItemFrameLock);
        cell.GetObject().SetActive(true);
    }
    ScrollToTarget();
}

// Appends to the list, which keeps a cell's place in it equal to its level's index; ReloadItems
// relies on that.
ItemSelectLevelPaint& ScreenSelectLevelPaint::SpawnNewCell() {
    return *_listCells.emplace_back(Instantiate<ItemSelectLevelPaint>(_cellLevelPrefab, _scrollRect->content.Get()));
}

void ScreenSelectLevelPaint::ScrollToTarget() {
    // The cells have only just been filled and switched on, so sizes and positions are brought up
    // to date before they are read.
    Ui::UpdateLayout();
    const LevelContent* current = CurrentLevel();
    const auto target = std::ranges::find(_listCells, current, [](const auto& cell) { return cell->LevelContent(); });
    const Object& content = *_scrollRect->content;
    const float range = content.Size().y - _scrollRect->viewport->Size().y;
    // Position 1 is the top. It is used when no cell holds the current level, and when the content
    // fits the viewport, where the division below would have no valid range.
    if (target == _listCells.end() || range <= 0) return _scrollRect->SetNormalizedPosition(1);

    // Takes half a cell off the centre's depth to get the top edge. With content 2000 high, a
    // viewport of 800 and cells of 200, the range is 1200: a cell centred at -700 has depth 600
    // and gives 0.5. One centred at -1900 gives -0.5, which is clamped to 0, the bottom.
    const float depth = -content.ToLocal((*target)->GetObject().Position()).y - _gridLayoutGroup->cellSize.y / 2;
    _scrollRect->SetNormalizedPosition(Clamp01(1 - depth / range));
}

void ScreenSelectLevelPaint::StartLevel(int index) {
    if (isGuest) {
        HideMRecBanner();
        return GameController::RequestLevel(guestTheme, index);
    }
    // The level is loaded before the in-game screen shows, because that screen's OnShow already
    // works on the current level and theme.
    GameController::Instance().LoadLevel(index);
    UIManager::Instance().HideScreen<ScreenSelectLevelPaint>();
    UIManager::Instance().ShowScreen<ScreenInGame>();
}

void ScreenSelectLevelPaint::OnClick_Setting() {
    UIManager::Instance().ShowPopup<PopupSetting>();
    Screens::LogClick("Scr_SelectLevel_Setting");
}

void ScreenSelectLevelPaint::OnClick_Back() {
    OnHide();
    HideMRecBanner();
    AudioManager::Instance().StopMusic();
    // A guest grid only closes itself, and leaves what is shown next to its host.
    if (!isGuest) UIManager::Instance().ShowScreen<SceneSelectMode>();
    Screens::LogClick("Scr_SelectLevel_Back");
}

void ScreenSelectLevelPaint::HideMRecBanner() { Screens::ShrinkBannerZone(); }
