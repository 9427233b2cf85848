#pragma once

#include "framework/MonoSingleton.h"

// A manager with no work of its own.
class FlashManager : public MonoSingleton<FlashManager> {};
