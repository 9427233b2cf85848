#pragma once

// Lets content name the components of this folder.
void RegisterScreensTypes();
