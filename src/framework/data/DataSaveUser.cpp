/*
 * Maps the player's profile and its list entries to the names they are stored under, and fills a
 * profile for a first run or from another profile. The lists sit behind shared pointers, so
 * sharing them copies the pointers: an entry added through one profile shows in the other, while
 * the plain numbers stay separate.
 */
#include "framework/data/DataSaveUser.h"

#include "engine/assets/Fields.h"

void CollectionItem::Describe(Fields& fields) {
    fields.Optional("modeType", modeType);
    fields.Optional("index", index);
}

void PaintingPicture::Describe(Fields& fields) {
    fields.Optional("Id", Id);
    fields.Optional("IsDone", IsDone);
    fields.Optional("LastIndex", LastIndex);
}

// A member without a line here is lost between runs, as `startTime` is: a loaded profile has the
// start only as `startTimeString`.
void DataSaveUser::Describe(Fields& fields) {
    fields.Optional("isNoAd", isNoAd);
    fields.Optional("startTimeString", startTimeString);
    fields.Optional("isVibrationOn", isVibrationOn);
    fields.Optional("isMusicOn", isMusicOn);
    fields.Optional("isSoundOn", isSoundOn);
    fields.Optional("SelectedPenId", SelectedPenId);
    fields.Optional("PenProcessingId", PenProcessingId);
    fields.Optional("PenProgressPercent", PenProgressPercent);
    fields.Optional("PictureProgressPercent", PictureProgressPercent);
    fields.Optional("PictureProgressingId", PictureProgressingId);
    fields.Optional("IsNotificationNewPenOn", IsNotificationNewPenOn);
    fields.Optional("IsNotificationNewPictureOn", IsNotificationNewPictureOn);
    fields.Optional("ListPenUnlocked", ListPenUnlocked);
    fields.Optional("ListCollectionItems", ListCollectionItems);
    fields.Optional("ListPaintingPictureUnlock", ListPaintingPictureUnlock);
}

DataSaveUser& DataSaveUser::CreateData() {
    isNoAd = false;
    startTime = Calendar::Now();
    startTimeString = Calendar::Format(startTime);
    isVibrationOn = isMusicOn = isSoundOn = true;
    // The temporary's empty lists live on through their shared pointers. Clearing the old lists
    // instead would also empty them for a profile that shares them.
    ShareLists(DataSaveUser());
    return *this;
}

DataSaveUser& DataSaveUser::CloneData(const DataSaveUser& data) {
    PenProcessingId = data.PenProcessingId;
    PenProgressPercent = data.PenProgressPercent;
    ShareLists(data);
    return *this;
}

void DataSaveUser::ShareLists(const DataSaveUser& data) {
    ListPenUnlocked = data.ListPenUnlocked;
    ListCollectionItems = data.ListCollectionItems;
    ListPaintingPictureUnlock = data.ListPaintingPictureUnlock;
}
