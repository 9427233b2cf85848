/*
 * Brings the framework up in a routine: it waits, frame by frame, for the audio manager before
 * calling its `OnInit`, and raises `isMasterReady` last.
 */
#include "framework/Master.h"

#include "engine/core/Device.h"
#include "framework/audio/AudioManager.h"

void Master::Initiate() {
    GetObject().KeepAcrossScenes();
    Start(I_Initiate());
}

Routine Master::I_Initiate() {
    Device::Current().runInBackground = true;
    isMasterLoaded = isMasterReady = false;
    while (!AudioManager::Instance().IsAlive()) co_await NextFrame();
    AudioManager::Instance().OnInit();
    Log::SetEnabled(true);
    isMasterReady = true;
}
