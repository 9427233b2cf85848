/*
 * Reading a scene and entering it are separate steps. `Load` reads the file at once into a dormant
 * tree and queues it in the application's `Scenes` slot, sharing the handle with the caller, who
 * can hold it back. `ActivateLoads` later works through the queue and moves what is allowed into
 * the world.
 */
#include "engine/assets/Scenes.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/assets/TreeReader.h"
#include "engine/core/World.h"

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    try {
        load->staged = BuildDormant(name, [&name](Object& root) { ReadSceneTree("scenes/" + name + ".json", root); });
    } catch (const ContentError& error) {
        AppSlot<Scenes>().failure = fmt::format("cannot open the scene {}: {}", name, error.what());
        throw;
    }
    AppSlot<Scenes>().loads.push_back(load);
    return load;
}

const std::string& Scenes::ActiveName() { return AppSlot<Scenes>().activeName; }

std::optional<std::string> Scenes::TakeFailure() { return std::exchange(AppSlot<Scenes>().failure, std::nullopt); }

void Scenes::ActivateLoads() {
    // The queue is emptied first, so held loads can go back into it, and a load pushed during the
    // loop waits for the next call.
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
