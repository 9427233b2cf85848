#include "app/Game.h"

#include "app/SaveNotice.h"
#include "beats/BeatsTypes.h"
#include "drawing/DrawingTypes.h"
#include "engine/assets/Template.h"
#include "engine/assets/Types.h"
#include "framework/FrameworkTypes.h"
#include "library/LibraryTypes.h"
#include "library/scenes/BootstrapperManager.h"
#include "screens/ScreensTypes.h"
#include "sdk/local/LocalServices.h"
#include "services/Bootstrapper3rd.h"
#include "services/ServicesTypes.h"

void SetUpGame(const std::filesystem::path& servicesFile) {
    InstallLocalServices(servicesFile);
    RegisterLibraryTypes();
    RegisterFrameworkTypes();
    RegisterServicesTypes();
    RegisterDrawingTypes();
    RegisterScreensTypes();
    RegisterBeatsTypes();
    Types::Register<SaveNotice>();
}

void RunStartUpHooks() {
    MyLib::BootstrapperManager::Execute();
    Bootstrapper3rd::Execute();
    Instantiate(Template("templates/save-notice.json")).KeepAcrossScenes();
}
