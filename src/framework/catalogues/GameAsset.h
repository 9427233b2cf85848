#pragma once

#include "engine/assets/Asset.h"

// The base of the assets that the `DataManager` lists.
class GameAsset : public Asset {};

// How a pen or a picture is obtained.
enum class GameUnlockMethod { Ads, PlayGame, Native };
