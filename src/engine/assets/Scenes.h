#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

enum class LoadSceneMode { Single, Additive };

// A scene that has been read, and comes in at the end of the first frame in which it is allowed to.
class SceneLoad {
public:
    bool allowActivation = true;
    bool IsDone() const { return !staged; }

private:
    friend class Scenes;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Object> staged;
};

// Changes between the scenes, which are the files "scenes/<name>.json".
class Scenes {
public:
    // Throws `ContentError` for a scene that cannot be read, and the open one stays.
    // A load that is held back and then dropped by its caller is abandoned.
    static std::shared_ptr<SceneLoad> Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static const std::string& ActiveName();
    // Why the last scene that could not be read was refused, once. A program cannot go on without its scenes.
    static std::optional<std::string> TakeFailure();

    // For the application, at the end of a frame.
    void ActivateLoads();

private:
    std::string activeName;
    std::optional<std::string> failure;
    std::vector<std::shared_ptr<SceneLoad>> loads;
};
