/*
 * Copies a configuration onto the object's audio source on the first frame, and again when a
 * content tool validates an edit.
 */
#include "library/kits/cues/AudioConfigApplier.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"

namespace MyLib {

void AudioConfigApplier::Describe(Fields& fields) { fields.Optional("config", config); }

void AudioConfigApplier::Apply() const {
    // Without a configuration the source is not even looked up, and keeps its own settings.
    if (config) config->ApplyTo(GetObject().Require<AudioSource>());
}

}  // namespace MyLib
