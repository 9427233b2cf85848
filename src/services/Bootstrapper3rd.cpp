/*
 * Instantiates the services template and keeps the result alive across scene changes.
 */
#include "services/Bootstrapper3rd.h"

#include "engine/assets/Template.h"

void Bootstrapper3rd::Execute() { Instantiate(Template("templates/services.json")).KeepAcrossScenes(); }
