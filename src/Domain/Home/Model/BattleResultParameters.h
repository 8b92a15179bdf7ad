/*
 * Wraps a victory in a struct of its own and names two modal parameter types over it, which differ
 * only in their path.
 */
#pragma once

#include "App/Modal/ParametersOf.h"
#include "Domain/InGame/Model/Flow/VictoryDetail.h"

namespace Vorlan::Domain::Home::Model {

struct UnwatchedVictory {
  InGame::Model::VictoryDetail VictoryDetail;
};
using AutoBattleResultDisplayerParameters = App::Modal::HeldParametersOf<"Home/ModalAutoBattleResult", UnwatchedVictory>;
using SkipBattleResultParameters = App::Modal::HeldParametersOf<"Home/ModalSkipBattleResult", UnwatchedVictory>;

}  // namespace Vorlan::Domain::Home::Model
