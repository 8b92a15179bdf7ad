#pragma once

#include "Core/Container.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"

namespace Vorlan::Installation::Installer {

/// Binds the whole model of one battle, skills included. Call it before binding the battle systems, so that the model's own
/// per-tick work comes first. Fails for a quest whose clear type is unknown.
///
/// The container or a parent must already bind the `IQuest`. The model also needs the battle clock, a random source, the deck,
/// the routes, the spawn-order, skill-order and effect-name collections, the tutorial flags and the user preferences.
void InstallBattleModel(Container& container, Domain::InGame::Model::AllyPlaceList places);

/// Throws the error that `InstallBattleModel` would.
void RequireKnownClearType(const Domain::InGame::Model::IQuest& quest);

}  // namespace Vorlan::Installation::Installer
