#pragma once

#include <string>

#include "engine/core/Component.h"

class PolygonCollider;

namespace MyLib {

// Plays the `AudioCue` of its object when something with the tag enters the object's `Trigger`.
class AudioCueOnEnter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(PolygonCollider& other);

    std::string _tagToDetect = "Player";
};

}  // namespace MyLib
