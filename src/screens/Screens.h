#pragma once

#include <string>

#include "engine/assets/Asset.h"

class DataUser;
class Object;
class Sprite;
struct LevelContent;

// The small steps that most screens take.
namespace Screens {

void PlayClick();
// The caller does not wait: the ad comes over the game if one is due and ready.
void AskInterstitial(const std::string& placement);
void LogClick(const std::string& buttonName);
// Leaves only the small native banner of the advertising zone.
void ShrinkBannerZone();

// Takes over from the object's tweens, and grows it from this scale to 1 with an overshoot.
void Pop(Object& object, float fromScale, float seconds);
// The same for a card that was tapped: it gives way a little, and springs back.
void Dip(Object& object);

DataUser& User();
AssetRef<Sprite> FinishedPicture(const LevelContent& content);
// Far less than a point, and more than a float's error in a percentage.
inline constexpr float PercentTolerance = 1e-3f;
// "34%"
std::string PercentText(int percent);

}  // namespace Screens
