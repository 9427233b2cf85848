#pragma once

#include "framework/data/DataSaveUser.h"
#include "framework/data/GameData.h"

// The saved part with the player's profile. Every change is saved at once.
class DataUser : public GameData {
public:
    // What a finished or skipped level adds towards the next pen and the next picture, and what earns one.
    static constexpr int ProgressPerLevel = 10, FullProgress = 100;

    void NewData() override;
    // Applies the progress of one level.
    void UpdateData() override;
    void SaveData() override;
    // Ids and percentages that make no sense with the catalogues are replaced.
    void LoadData() override;

    // Switches

    bool HasMusic() const { return _dataUser.isMusicOn; }
    void SetMusic(bool isOn);
    bool HasSound() const { return _dataUser.isSoundOn; }
    void SetSound(bool isOn);
    bool HasVibration() const { return _dataUser.isVibrationOn; }
    void SetVibration(bool isOn);
    bool HasNoAd() const { return _dataUser.isNoAd; }
    void SetNoAd(bool isNoAd);

    // Pens

    bool IsUnlockPen(int id) const;
    // With `isPenPlayGame`, the progress starts again towards the next pen that is earned by playing.
    void UnlockPen(int id, bool isPenPlayGame);
    int GetSelectedPen() const { return _dataUser.SelectedPenId; }
    void SetSelectedPen(int id);
    // The pen being earned; -1 when none is left.
    int GetPenProcessing() const { return _dataUser.PenProcessingId; }
    int PenUnlockPercent() const { return _dataUser.PenProgressPercent; }
    // Starts earning the first pen that is left. It does not save.
    void UpdatePenProgressing();
    bool IsAllSkinPlayToEarnUnlock() const;
    void UpdateProgressCurrentPenReward(int progress);
    // Reports the step just applied as (isUnlockPen, penID, percent before, percent after),
    // or (false, 0, 0, 0) once every pen that is earned by playing is owned.
    void HandleProgressCurrentPenRewardUI(const Callback<bool, int, int, int>& callback, int progress) const;
    bool GetNotificationNewPen() const { return _dataUser.IsNotificationNewPenOn; }
    void SetActiveNotificationNewPen(bool isActive);

    // Painting pictures

    bool IsAllPicturePlayToEarnUnlock() const;
    void UpdateCurrentPictureUnlockProgress();
    void UnlockPaintingPicture(const PaintingPicture& paintingPicture);
    // Its `Id` is -1 for a picture that is not unlocked.
    PaintingPicture GetDataPaintingPictureUnlocked(int assetId) const;
    // Does nothing for a picture that is not unlocked.
    void SavePaintingPictureLevel(int id, int lastIndex, bool isDone);
    void SetActiveNotificationNewPicture(bool isActive);

    // The collection

    std::vector<CollectionItem>& GetCollection() { return *_dataUser.ListCollectionItems; }
    // Tells the callback whether the item was new.
    void AddCollection(ModeType modeType, int index, const Callback<bool>& callback);
    bool IsContainInCollection(ModeType modeType, int index) const;

    // The display copy: the pen progress as it stood before the last step.
    DataSaveUser TmpData;

private:
    template <class T>
    void Change(T& field, T value);
    void UnlockStartingPens();
    void UnlockStartingPictures();
    void RepairPens();
    void RepairPictures();
    int NextPenToEarn() const;
    int NextPictureToEarn() const;
    PaintingPicture* FindPicture(int id) const;

    DataSaveUser _dataUser;
    bool _isClaimAllReward = false;
};
