#pragma once

#include <vector>

#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/Model/Flow/BattleTimer.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/UseCase/BattleSystem.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Gives the bastion all its hit points back.
class RecoverBastion {
 public:
  explicit RecoverBastion(IBastion& bastion) : bastion_(bastion) {}

  void Do() { bastion_.RecoverFull(); }

 private:
  IBastion& bastion_;
};
using IRecoverBastion = RecoverBastion;

/// Takes up a lost battle again, with a whole bastion and, unless the quest is won by holding out, the whole time limit. The
/// caller has checked the limits and the payment.
class ContinueBattle {
 public:
  ContinueBattle(IJudgement& judgement, IBattleTimer& timer, IDespawnEnemiesWithoutBoss& clearField,
                 IRecoverBastion& recoverBastion, const std::vector<IVictoryCondition*>& victoryConditions);

  void DoByAd();
  /// Also kills every enemy but the bosses.
  void DoByDiamond();

 private:
  IJudgement& judgement_;
  IBattleTimer& timer_;
  IDespawnEnemiesWithoutBoss& clearField_;
  IRecoverBastion& recoverBastion_;
  bool isWonByHoldingOut_;
};
using IContinueBattle = ContinueBattle;

/// Shields the bastion for a while after every continue.
class InvincibleBastionOnContinue final : public Subscriber {
 public:
  /// In battle seconds.
  static constexpr float InvincibleDuration = 5;

  InvincibleBastionOnContinue(const IInGameTime& time, const IJudgement& judgement, IBastion& bastion);

 private:
  void Do();

  const IInGameTime& time_;
  IBastion& bastion_;
  Subscription window_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
