#pragma once

#include "framework/MonoSingleton.h"

// Starts the framework: it initialises the audio manager and switches the log on.
class Master : public MonoSingleton<Master> {
public:
    void Initiate() override;

    bool isMasterLoaded = false, isMasterReady = false;

private:
    Routine I_Initiate();
};
