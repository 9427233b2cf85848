#pragma once

// Opens Android's Wi-Fi settings. A failure, as on any other platform, is only logged.
void OpenWifiSettings();
