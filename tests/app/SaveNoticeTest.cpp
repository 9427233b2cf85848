#include "engine/storage/Storage.h"
#include "support/ServicesTest.h"

namespace {

using SaveNoticeTest = ServicesTest;

TEST_F(SaveNoticeTest, StaysForAsLongAsProgressIsNotSaved) {
    std::filesystem::remove_all(DataDir());
    std::ofstream(DataDir()) << "in the way of the data folder";
    Launch();
    const Object& message = *FindObject("SaveNotice").Find("Message");
    RunSeconds(30);
    EXPECT_TRUE(message.IsActiveInTree());

    std::filesystem::remove(DataDir());
    std::filesystem::create_directory(DataDir());
    EXPECT_TRUE(RunUntil(Storage::IsSaving));
    RunFrames();
    EXPECT_FALSE(message.IsActiveInTree());
}

}  // namespace
