#include "engine/assets/Scenes.h"

#include "engine/assets/TreeReader.h"
#include "engine/core/World.h"

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    load->staged = BuildDormant(name, [&name](Object& root) { ReadSceneTree("scenes/" + name + ".json", root); });
    AppSlot<Scenes>().loads.push_back(load);
    return load;
}

const std::string& Scenes::ActiveName() { return AppSlot<Scenes>().activeName; }

void Scenes::ActivateLoads() {
    for (auto& load : std::exchange(loads, {})) {
        if (load->allowActivation) {
            if (load->mode == LoadSceneMode::Single) {
                World::Current().ClearScene();
                activeName = load->name;
            }
            World::Current().AddToScene(*load->staged);
        } else if (load.use_count() > 1) {
            loads.push_back(std::move(load));
        } else {
            load->staged->DestroyNow();
        }
    }
}
