/*
 * Gives each listed object its own angle and moves it to that point of the circle.
 */
#include "framework/toolbox/components/SpawnInCircle.h"

#include "engine/assets/Fields.h"

void SpawnInCircle::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("tfList", tfList);
    fields.Action("Spawn", {this, &SpawnInCircle::Spawn});
}

void SpawnInCircle::Spawn() {
    for (std::size_t i = 0; i < tfList.size(); ++i) {
        // With four objects, index 1 gets Pi / 2. An empty list never reaches the division.
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(tfList.size());
        tfList[i]->SetPosition({radius * std::cos(angle), tfList[i]->Position().y, radius * std::sin(angle)});
    }
}
