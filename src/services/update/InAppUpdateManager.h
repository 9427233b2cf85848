#pragma once

#include <string>

#include "engine/core/Component.h"

class Button;

// What the remote variable "force_update_game_info" holds.
struct UpdateInfo {
    void Describe(Fields& fields);

    bool isEnabled = false;
    std::string minVersion;
};

// Asks for an update when a fetch says that this version is too old.
class InAppUpdateManager : public Component {
public:
    void Describe(Fields& fields) override;
    void CheckForUpdate(const std::string& remoteConfigJson);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFetchDone();
    void OnUpdateClicked();
    void SetPopupShown(bool isShown);

    Ref<Object> updatePopup;
    Ref<Button> updateButton;
};
