/*
 * Derives a part's storage key from its most derived type, so renaming the class changes the key.
 */
#include "framework/data/GameData.h"

#include "framework/data/DataManager.h"

bool GameData::HasData() const { return DataManager::HasData(GetName()); }

Routine GameData::ProcessData() { co_await NextFrame(); }

std::string GameData::GetName() const { return TypeName(typeid(*this)); }
