#pragma once

#include "library/kits/cues/AudioCueSO.h"
#include "library/kits/descriptors/DescriptionBaseSO.h"
#include "library/kits/descriptors/SceneReference.h"

namespace MyLib {

// Describes a scene: its kind, what to load, and its music.
class GameSceneSO : public DescriptionBaseSO {
public:
    enum class GameSceneType { Location, Menu, Initialisation, PersistentManagers, Gameplay, Art };

    void Describe(Fields& fields) override;

    GameSceneType sceneType = GameSceneType::Location;
    SceneReference sceneReference;
    AssetRef<AudioCueSO> musicTrack;

protected:
    void ResetTo(std::string name, GameSceneType type);
};

// Presets.

class GameplaySO : public GameSceneSO {
public:
    void Reset() override { ResetTo("GameplaySO", GameSceneType::Gameplay); }
};

class LocationSO : public GameSceneSO {
public:
    void Reset() override { ResetTo("LocationSO", GameSceneType::Location); }
};

class MenuSO : public GameSceneSO {
public:
    void Reset() override { ResetTo("MenuSO", GameSceneType::Menu); }
};

class PersistentManagersSO : public GameSceneSO {
public:
    void Reset() override { ResetTo("PersistentManagersSO", GameSceneType::PersistentManagers); }
};

class SceneSO : public GameSceneSO {};

}  // namespace MyLib
