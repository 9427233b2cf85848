#include "library/scenes/BootstrapperManager.h"

#include "engine/assets/Template.h"

namespace MyLib::BootstrapperManager {

void Execute() { Instantiate(Template("templates/manager.json")).KeepAcrossScenes(); }

}  // namespace MyLib::BootstrapperManager
