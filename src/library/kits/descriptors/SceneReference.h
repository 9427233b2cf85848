#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/Scenes.h"

class Fields;

namespace MyLib {

// Names a scene, and checks itself before it loads it.
struct SceneReference {
    class SceneLoadException : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    void Describe(Fields& fields);
    bool IsAssigned() const { return !SceneName.empty(); }

    // These three throw `SceneLoadException` for a reference that is empty, not listed or not enabled.
    void ValidateScene() const;
    void LoadScene(LoadSceneMode mode = LoadSceneMode::Single) const { LoadSceneAsync(mode); }
    std::shared_ptr<SceneLoad> LoadSceneAsync(LoadSceneMode mode = LoadSceneMode::Single) const;

    std::string SceneName;
    // Content tools keep these two in step with their list of scenes.
    int sceneIndex = -1;
    bool sceneEnabled = false;
};

}  // namespace MyLib
