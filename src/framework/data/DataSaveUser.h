#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/catalogues/ModeType.h"

class Fields;

// A level in the player's collection.
struct CollectionItem {
    void Describe(Fields& fields);
    bool operator==(const CollectionItem&) const = default;

    ModeType modeType{};
    int index = 0;
};

// The progress in one unlocked painting picture.
struct PaintingPicture {
    void Describe(Fields& fields);

    int Id = 0;
    bool IsDone = false;
    // The step at which play stopped.
    int LastIndex = 0;
};

// The saved record "DataUser".
struct DataSaveUser {
    template <class T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    // In place of the id of a pen or a picture.
    static constexpr int NoId = -1;

    void Describe(Fields& fields);
    // The switches, start time and empty lists of a first run. The pen and picture fields stay.
    DataSaveUser& CreateData();
    // Takes the other's pen progress, and shares its three lists.
    DataSaveUser& CloneData(const DataSaveUser& data);

    bool isNoAd = false;
    // Not saved.
    LocalTime startTime;
    std::string startTimeString;
    bool isVibrationOn = false, isMusicOn = false, isSoundOn = false;
    int SelectedPenId = 0;
    // The pen and the picture being earned by playing.
    int PenProcessingId = 0, PenProgressPercent = 0;
    int PictureProgressPercent = 0, PictureProgressingId = 0;
    bool IsNotificationNewPenOn = false, IsNotificationNewPictureOn = false;
    SharedList<int> ListPenUnlocked = std::make_shared<std::vector<int>>();
    SharedList<CollectionItem> ListCollectionItems = std::make_shared<std::vector<CollectionItem>>();
    SharedList<PaintingPicture> ListPaintingPictureUnlock = std::make_shared<std::vector<PaintingPicture>>();

private:
    void ShareLists(const DataSaveUser& data);
};
