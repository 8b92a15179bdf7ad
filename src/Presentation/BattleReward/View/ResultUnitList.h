#pragma once

#include "Domain/InGame/Model/Flow/VictoryDetail.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/Wallet.h"
#include "Domain/User/UseCase/UserPorts.h"
#include "Engine/Template/Template.h"
#include "Presentation/BattleReward/View/ResultPopups.h"
#include "Presentation/Unit/View/UnitGainIcons.h"

namespace Vorlan::Presentation::BattleReward::View {

/// The result's first page: the player's rank, experience and coins, and then the heroes' gauges. The player's models already
/// hold the values after the battle.
class ResultUnitList final : public Engine::Component {
 public:
  /// The percent that a boost of experience adds, as the boost text shows it.
  static constexpr int ExpBoostRate = Domain::User::Model::ExpBoost::BoostRate * 100;

  void Construct(const Domain::User::Model::UserAttribute& player, const Domain::User::Model::Wallet& wallet,
                 const Domain::User::UseCase::IPlayerLevelExpSettingsService& playerLevels,
                 const Unit::View::UnitIconReinforcement::Levels& unitLevels,
                 const Domain::UsefulPass::UseCase::IUsefulPassService& passes, App::Sound::ISoundPlayer& sounds);

  /// It does not wait for the heroes' gauges.
  Routine Show(const Domain::InGame::Model::VictoryDetail& detail);

 private:
  void ShowBoost(bool isPassEffect, bool isExpBoost);
  Routine ShowRank(const Domain::InGame::Model::VictoryDetail& detail);
  /// Runs the player's gauge within the level that spans `start` to `end`.
  Routine RunGauge(int from, int to, int start, int end);

  Engine::Ref<Engine::Label> prevPlayerRank_{this, "prevPlayerRank"};
  Engine::Ref<Engine::Label> newPlayerRank_{this, "newPlayerRank"};
  Engine::Ref<Engine::SceneObject> newPlayerRankArrow_{this, "newPlayerRankArrow"};
  Engine::Ref<Common::View::Gauge> playerExpGauge_{this, "playerExpGauge"};
  Engine::Ref<Common::View::CountAnimation> playerNextExp_{this, "playerNextExp"};
  Engine::Ref<Engine::Label> playerExpDiff_{this, "playerExpDiff"};
  Engine::Ref<PlayerRankUpEffect> playerRankUpEffect_{this, "playerRankUpEffect"};
  Engine::Ref<Common::View::CountAnimation> coin_{this, "coin"};
  Engine::Ref<Engine::Label> coinDiff_{this, "coinDiff"};
  Engine::Ref<Engine::SceneObject> boostArea_{this, "boostArea"};
  Engine::Ref<Engine::SceneObject> boostIcon_{this, "boostIcon"};
  Engine::Ref<Engine::SceneObject> passIcon_{this, "passIcon"};
  Engine::Ref<Engine::Label> boostExp_{this, "boostExp"};
  Engine::Ref<Engine::SceneObject> iconParent_{this, "iconParent"};
  Engine::Ref<Engine::SceneObject> noUnits_{this, "noUnits"};
  Engine::TemplateRef icon_{this, "unitCell"};
  /// The larger card of a lone hero, and where it stands; without them it gets the others' kind.
  Engine::TemplateList soloIcon_{this, "soloCell"};
  Engine::OptionalRef<Engine::SceneObject> soloParent_{this, "soloParent"};

  const Domain::User::Model::UserAttribute* player_ = nullptr;
  const Domain::User::Model::Wallet* wallet_ = nullptr;
  const Domain::User::UseCase::IPlayerLevelExpSettingsService* playerLevels_ = nullptr;
  const Unit::View::UnitIconReinforcement::Levels* unitLevels_ = nullptr;
  const Domain::UsefulPass::UseCase::IUsefulPassService* passes_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

}  // namespace Vorlan::Presentation::BattleReward::View
