/*
 * Listens to a button while enabled, and asks the audio manager for the chosen sound at a click.
 */
#include "framework/ui/AudioClick.h"

#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/utility/Extension.h"

void AudioClick::Describe(Fields& fields) {
    fields.Optional("audioType", audioType);
    fields.Optional("useHaptic", useHaptic);
    fields.Optional("button", button);
}

void AudioClick::OnEnable() {
    // The button found is kept, so `OnDisable` unsubscribes from the same one.
    if (!button) button = GetObject().Require<Button>();
    Extension::AddListener(*button, {this, &AudioClick::OnClick});
}

void AudioClick::OnDisable() {
    // Names the same object and method as `OnEnable` did.
    if (button) Extension::RemoveListener(*button, {this, &AudioClick::OnClick});
}

void AudioClick::OnClick() { AudioManager::Instance().PlaySound(audioType); }
