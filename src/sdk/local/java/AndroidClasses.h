#pragma once

class LocalJavaBridge;

// Gives the bridge the part of Android that the game uses: its activity, intents, the file provider, the toast and the
// vibrator. An activity that would start is logged and named in a toast.
void RegisterAndroidClasses(LocalJavaBridge& bridge);
