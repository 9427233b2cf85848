#pragma once

#include <vector>

#include "engine/assets/ActionList.h"
#include "engine/assets/Template.h"
#include "framework/catalogues/ModeType.h"
#include "screens/manager/ScreenBase.h"

class Button;
class GridLayout;
class Image;
class ItemSelectLevelPaint;
class ScrollView;
struct LevelContainer;
struct LevelContent;

// The level grid: a cell for each level of the current theme.
class ScreenSelectLevelPaint : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    // Fills the cells from the theme and its progress, and scrolls to the current level.
    void ReloadItems();
    ItemSelectLevelPaint& SpawnNewCell();
    // Brings the row of the level loaded last to the top, as far as the grid reaches.
    void ScrollToTarget();
    // Every cell made so far; those that the theme does not need are inactive.
    const std::vector<Ref<ItemSelectLevelPaint>>& ListCells() const { return _listCells; }

    // Trades the grid for the in-game screen, with that level.
    void StartLevel(int index);
    void OnClick_Setting();
    void OnClick_Back();
    void HideMRecBanner();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    Routine ReadLevelsAhead();
    void SetPanelActive(bool isActive);
    LevelContainer ShownTheme() const;
    const LevelContent* CurrentLevel() const;

    ActionList _onShow, _onHide;
    Ref<Object> _panel;
    Ref<Image> _background, _logo;
    Ref<Button> _btnSetting, _btnBack;
    Ref<ScrollView> _scrollRect;
    Ref<GridLayout> _gridLayoutGroup;
    Template _cellLevelPrefab;
    // Outside the drawing scene it shows this theme, a level changes the scene, and "back" only closes it.
    bool isGuest = false;
    ModeType guestTheme = ModeType::TOLVANE;
    std::vector<Ref<ItemSelectLevelPaint>> _listCells;
};
