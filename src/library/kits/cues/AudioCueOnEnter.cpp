/*
 * Subscribes to the object's trigger on creation, and plays the object's cue when a collider with
 * the wanted tag enters.
 */
#include "library/kits/cues/AudioCueOnEnter.h"

#include "engine/assets/Fields.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/geometry/Trigger.h"
#include "library/kits/cues/AudioCue.h"

namespace MyLib {

void AudioCueOnEnter::Describe(Fields& fields) { fields.Optional("_tagToDetect", _tagToDetect); }

void AudioCueOnEnter::OnCreate() { GetObject().Require<Trigger>().onEnter.Add(this, &AudioCueOnEnter::OnTriggerEnter); }

void AudioCueOnEnter::OnTriggerEnter(PolygonCollider& other) {
    // The tag is that of the entering object, not of this one. The `AudioCue` is looked up only
    // after a match.
    if (other.GetObject().tag == _tagToDetect) GetObject().Require<AudioCue>().PlayAudioCue();
}

}  // namespace MyLib
