#include "library/kits/descriptors/SceneReference.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void SceneReference::Describe(Fields& fields) {
    fields.Optional("SceneName", SceneName);
    fields.Optional("sceneIndex", sceneIndex);
    fields.Optional("sceneEnabled", sceneEnabled);
}

void SceneReference::ValidateScene() const {
    if (!IsAssigned()) throw SceneLoadException("No scene specified.");
    if (sceneIndex < 0) throw SceneLoadException("Scene " + SceneName + " is not in the build settings");
    if (!sceneEnabled) throw SceneLoadException("Scene " + SceneName + " is not enabled in the build settings");
}

std::shared_ptr<SceneLoad> SceneReference::LoadSceneAsync(LoadSceneMode mode) const {
    ValidateScene();
    return Scenes::Load(SceneName, mode);
}

}  // namespace MyLib
