#pragma once

#include "sandbox/Tables/GameData.h"

/// Makes the master tables that nobody would write by hand from the compact ones that are.
namespace Vorlan::Sandbox {

/// How the wire says "no date".
inline constexpr std::string_view NoDate = "0000-00-00 00:00:00";

/// Stats at every rarity, skill slots and class skills.
void ExpandHeroes(GameData& data);
/// The seven tables of each kind of quest, and the gimmick settings.
void ExpandQuests(GameData& data);
/// Turns the columns `Effects`, `SelfEffects` and `Item` into what the game reads. It comes last.
void ExpandShorthands(GameData& data);

}  // namespace Vorlan::Sandbox
