#include "library/kits/descriptors/GameSceneSO.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void GameSceneSO::Describe(Fields& fields) {
    DescriptionBaseSO::Describe(fields);
    fields.Optional("sceneType", sceneType);
    fields.Optional("sceneReference", sceneReference);
    fields.Optional("musicTrack", musicTrack);
}

void GameSceneSO::ResetTo(std::string name, GameSceneType type) {
    Name = std::move(name);
    sceneType = type;
    RenameSO();
}

}  // namespace MyLib
