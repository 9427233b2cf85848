#include "app/Game.h"

#include "beats/BeatsTypes.h"
#include "drawing/DrawingTypes.h"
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
}

void RunStartUpHooks() {
    MyLib::BootstrapperManager::Execute();

    Bootstrapper3rd::Execute();
}
