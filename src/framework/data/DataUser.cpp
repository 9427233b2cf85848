/*
 * Keeps the player's profile and writes the whole record after a change. A first run fills it from
 * the catalogues, and a later run loads it and repairs what the catalogues contradict. A played
 * level adds its points to one pen and one picture; at full progress the target is unlocked and
 * the next one is taken in catalogue order. The pen step first copies the old progress to
 * `TmpData`, from which the display is told about the step afterwards.
 */
#include "framework/data/DataUser.h"

#include "engine/core/Log.h"
#include "framework/catalogues/PaintingPictureAsset.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataManager.h"

namespace {

constexpr int NoId = DataSaveUser::NoId;

// Both catalogues must be among the assets of `DataManager` before a record is made or loaded,
// since the result is dereferenced at once.
const SkinAsset& Pens() { return *DataManager::Instance().GetAsset<SkinAsset>(); }

const std::vector<PaintingPictureContent>& Pictures() {
    return DataManager::Instance().GetAsset<PaintingPictureAsset>()->Contents;
}

}  // namespace

// The order matters: the lists are emptied first, then shared with `TmpData`, then filled. The
// selection and the next targets come after the starting unlocks, because they are chosen by what
// is owned.
void DataUser::NewData() {
    _dataUser.CreateData();
    TmpData.CloneData(_dataUser);
    UnlockStartingPens();
    UnlockStartingPictures();
    if (!_dataUser.ListPenUnlocked->empty()) _dataUser.SelectedPenId = _dataUser.ListPenUnlocked->front();
    _dataUser.PictureProgressPercent = 0;
    _dataUser.PictureProgressingId = NextPictureToEarn();
    UpdatePenProgressing();
    SaveData();
}

void DataUser::UnlockStartingPens() {
    for (const SkinContent& pen : Pens().skinContents) {
        // With false, the progress is left alone here; `NewData` sets the pen target once all the
        // starting pens are in.
        if (pen.isUnlocked) UnlockPen(pen.id, false);
    }
}

void DataUser::UnlockStartingPictures() {
    for (const PaintingPictureContent& picture : Pictures()) {
        if (!picture.IsUnlocked) continue;
        // The new entry is not done and stands at step 0. The list was emptied just before, so it
        // is not searched for the id.
        _dataUser.ListPaintingPictureUnlock->push_back({picture.Id});
        Log::Error("add new picture unlock : {}", picture.Id);
    }
}

void DataUser::UpdateData() {
    UpdateProgressCurrentPenReward(ProgressPerLevel);
    UpdateCurrentPictureUnlockProgress();
}

void DataUser::SaveData() { DataManager::SaveData(GetName(), _dataUser); }

// If decoding throws, `_dataUser` is still as it was. The repairs come before the copy, so that
// the display starts from the repaired numbers.
void DataUser::LoadData() {
    _dataUser = DataManager::LoadData<DataSaveUser>(GetName());
    RepairPens();
    RepairPictures();
    TmpData.CloneData(_dataUser);
}

void DataUser::RepairPens() {
    const std::vector<SkinContent>& pens = Pens().skinContents;
    const auto isOwned = [this](const SkinContent& pen) { return IsUnlockPen(pen.id); };
    // Only pens in the catalogue count. With pen 7 owned but only 1 and 2 in the catalogue, the
    // starting pens are unlocked again.
    if (std::ranges::none_of(pens, isOwned)) UnlockStartingPens();
    // Searched after the unlocking above, so it can find a pen that was only just added.
    const auto firstOwned = std::ranges::find_if(pens, isOwned);
    const SkinContent* selected = Pens().FindPen(GetSelectedPen());
    if ((!selected || !isOwned(*selected)) && firstOwned != pens.end()) _dataUser.SelectedPenId = firstOwned->id;

    const SkinContent* beingEarned = Pens().FindPen(GetPenProcessing());
    // The percentage is kept for the new target: 60 towards a pen that is gone becomes 60 towards
    // the next one.
    if (!beingEarned || isOwned(*beingEarned)) _dataUser.PenProcessingId = NextPenToEarn();
    _dataUser.PenProgressPercent = std::clamp(_dataUser.PenProgressPercent, 0, FullProgress);
}

void DataUser::RepairPictures() {
    const bool isKnown =
        std::ranges::count(Pictures(), _dataUser.PictureProgressingId, &PaintingPictureContent::Id) > 0;
    if (!isKnown) _dataUser.PictureProgressingId = NextPictureToEarn();
    _dataUser.PictureProgressPercent = std::clamp(_dataUser.PictureProgressPercent, 0, FullProgress);
    for (PaintingPicture& picture : *_dataUser.ListPaintingPictureUnlock) {
        picture.LastIndex = std::max(picture.LastIndex, 0);
    }
}

// The field must lie in `_dataUser` or in one of its lists, since that is what gets saved. It
// saves even when the value is the same.
template <class T>
void DataUser::Change(T& field, T value) {
    field = value;
    SaveData();
}

void DataUser::SetMusic(bool isOn) { Change(_dataUser.isMusicOn, isOn); }
void DataUser::SetSound(bool isOn) { Change(_dataUser.isSoundOn, isOn); }
void DataUser::SetVibration(bool isOn) { Change(_dataUser.isVibrationOn, isOn); }
void DataUser::SetNoAd(bool isNoAd) { Change(_dataUser.isNoAd, isNoAd); }
void DataUser::SetSelectedPen(int id) { Change(_dataUser.SelectedPenId, id); }
void DataUser::SetActiveNotificationNewPen(bool isActive) { Change(_dataUser.IsNotificationNewPenOn, isActive); }
void DataUser::SetActiveNotificationNewPicture(bool isActive) {
    Change(_dataUser.IsNotificationNewPictureOn, isActive);
}

bool DataUser::IsUnlockPen(int id) const { return std::ranges::count(*_dataUser.ListPenUnlocked, id) > 0; }

// For a pen already owned nothing happens: no save, and no restart of the progress.
void DataUser::UnlockPen(int id, bool isPenPlayGame) {
    if (IsUnlockPen(id)) return;
    _dataUser.ListPenUnlocked->push_back(id);
    // The pen must be in the list by now, or the search for the next target would find the same
    // pen again.
    if (isPenPlayGame) UpdatePenProgressing();
    SaveData();
}

// The catalogue's order decides. If pens 3, 5 and 8 are earned by playing and 3 is owned, the
// answer is 5.
int DataUser::NextPenToEarn() const {
    for (const SkinContent& pen : Pens().skinContents) {
        if (pen.unlockMethod == GameUnlockMethod::PlayGame && !IsUnlockPen(pen.id)) return pen.id;
    }
    return NoId;
}

void DataUser::UpdatePenProgressing() {
    _dataUser.PenProcessingId = NextPenToEarn();
    // Points beyond the full amount are dropped: 95 + 10 earns the pen, and the next one starts at
    // 0 and not at 5.
    _dataUser.PenProgressPercent = 0;
    Log::Info("Update pen: {}", _dataUser.PenProcessingId);
}

bool DataUser::IsAllSkinPlayToEarnUnlock() const { return NextPenToEarn() == NoId; }

void DataUser::UpdateProgressCurrentPenReward(int progress) {
    if (IsAllSkinPlayToEarnUnlock()) return;
    // Must come before the addition. From 90, a step of 10 unlocks the pen and sets the stored
    // progress back to 0, while the copy still has the earned pen's id and 90 for the display.
    TmpData.CloneData(_dataUser);
    _dataUser.PenProgressPercent += progress;
    if (_dataUser.PenProgressPercent >= FullProgress) {
        UnlockPen(_dataUser.PenProcessingId, true);
        SetActiveNotificationNewPen(true);
    }
    _isClaimAllReward = IsAllSkinPlayToEarnUnlock();
    SaveData();
}

// Call it after the step, with the same `progress`, because the new percentage is added up here
// and not read. A copy at 90 and a step of 10 report true, the pen's id, 90 and 100.
void DataUser::HandleProgressCurrentPenRewardUI(const Callback<bool, int, int, int>& callback, int progress) const {
    // The last pen may also have come from an ad, or in an earlier run.
    if (_isClaimAllReward || IsAllSkinPlayToEarnUnlock()) return callback(false, 0, 0, 0);
    const int before = TmpData.PenProgressPercent, after = before + progress;
    callback(after >= FullProgress, TmpData.PenProcessingId, before, after);
}

// The pointer goes into the list, so adding a picture can make it invalid. The entry can be
// changed although the method is const, since the list is behind a shared pointer.
PaintingPicture* DataUser::FindPicture(int id) const {
    std::vector<PaintingPicture>& unlocked = *_dataUser.ListPaintingPictureUnlock;
    const auto found = std::ranges::find(unlocked, id, &PaintingPicture::Id);
    return found == unlocked.end() ? nullptr : &*found;
}

int DataUser::NextPictureToEarn() const {
    for (const PaintingPictureContent& picture : Pictures()) {
        // A picture that the catalogue marks as unlocked counts as owned even without an entry in
        // the list.
        const bool isOwned = picture.IsUnlocked || FindPicture(picture.Id);
        if (picture.UnlockMethod == GameUnlockMethod::PlayGame && !isOwned) return picture.Id;
    }
    return NoId;
}

bool DataUser::IsAllPicturePlayToEarnUnlock() const { return NextPictureToEarn() == NoId; }

void DataUser::UpdateCurrentPictureUnlockProgress() {
    if (IsAllPicturePlayToEarnUnlock()) return Log::Info("All picture unlocked");
    _dataUser.PictureProgressPercent += ProgressPerLevel;
    if (_dataUser.PictureProgressPercent >= FullProgress) {
        UnlockPaintingPicture({_dataUser.PictureProgressingId});
        // Asked after the unlock, so the picture just earned no longer counts as left. After the
        // last one, the id and the percentage stay as they are.
        if (IsAllPicturePlayToEarnUnlock()) {
            Log::Info("Unlock last picture !");
        } else {
            _dataUser.PictureProgressPercent = 0;
            _dataUser.PictureProgressingId = NextPictureToEarn();
        }
    }
    SaveData();
}

void DataUser::UnlockPaintingPicture(const PaintingPicture& paintingPicture) {
    Log::Warning("Unlock Painting Picture {}", paintingPicture.Id);
    // An existing entry is kept, so unlocking again cannot wipe its progress.
    if (FindPicture(paintingPicture.Id)) return;
    _dataUser.ListPaintingPictureUnlock->push_back(paintingPicture);
    SaveData();
    Log::Warning("Unlock Painting Picture Done");
}

PaintingPicture DataUser::GetDataPaintingPictureUnlocked(int assetId) const {
    const PaintingPicture* picture = FindPicture(assetId);
    return picture ? *picture : PaintingPicture{NoId};
}

void DataUser::SavePaintingPictureLevel(int id, int lastIndex, bool isDone) {
    // The braces follow the order of the struct's members, not that of the parameters. The type
    // comes from `*picture` alone, as a braced list takes no part in the deduction.
    if (PaintingPicture* picture = FindPicture(id)) Change(*picture, {id, isDone, lastIndex});
}

void DataUser::AddCollection(ModeType modeType, int index, const Callback<bool>& callback) {
    const bool isNew = !IsContainInCollection(modeType, index);
    if (isNew) {
        GetCollection().push_back({modeType, index});
        SaveData();
    }
    // Called in both cases, and for a new item only after it is saved.
    callback(isNew);
}

bool DataUser::IsContainInCollection(ModeType modeType, int index) const {
    // Mode and index must both match, so index 3 in two modes makes two items.
    return std::ranges::count(*_dataUser.ListCollectionItems, CollectionItem{modeType, index}) > 0;
}
