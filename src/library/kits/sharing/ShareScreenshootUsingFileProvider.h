#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Button;

namespace MyLib {

// A sample: its button saves a screenshot in the player's folder and, on Android, offers it in the share sheet.
class ShareScreenshootUsingFileProvider : public Component {
public:
    void Describe(Fields& fields) override;

    void OnShareButtonClick();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    // Does nothing until the last sharing is over and the game has the focus back.
    void ShareScreenshot();
    Routine Share();
    void OpenShareSheet(const std::filesystem::path& file) const;

    Ref<Button> shareButton;
    bool isFocus = true;
    std::string shareSubject, shareMessage;
    bool isProcessing = false;
    std::string screenshotName;
    AssetRef<Sprite> texture;
};

}  // namespace MyLib
