/*
 * Resumes a lost battle and shields the bastion afterwards. The two classes meet only through the
 * judgement: continuing it is what opens the shield's window.
 */
#include "Domain/InGame/UseCase/Flow/ContinueBattle.h"

#include <algorithm>

#include "Domain/InGame/Model/Flow/JudgementConditions.h"

namespace Vorlan::Domain::InGame::UseCase {

ContinueBattle::ContinueBattle(IJudgement& judgement, IBattleTimer& timer, IDespawnEnemiesWithoutBoss& clearField,
                               IRecoverBastion& recoverBastion, const std::vector<IVictoryCondition*>& victoryConditions)
    : judgement_(judgement),
      timer_(timer),
      clearField_(clearField),
      recoverBastion_(recoverBastion),
      isWonByHoldingOut_(std::ranges::any_of(victoryConditions, [](const IVictoryCondition* condition) {
        return dynamic_cast<const VictoryConditionTimeUp*>(condition) != nullptr;
      })) {}

void ContinueBattle::DoByAd() {
  // When surviving the time limit wins the quest, a reset would demand the whole wait again, so
  // the timer keeps its progress.
  if (!isWonByHoldingOut_) timer_.Reset();
  recoverBastion_.Do();
  // Comes after the recovery, so whoever hears of the continue finds the bastion whole.
  judgement_.Continue();
}

void ContinueBattle::DoByDiamond() {
  DoByAd();
  clearField_.Do();
}

InvincibleBastionOnContinue::InvincibleBastionOnContinue(const IInGameTime& time, const IJudgement& judgement, IBastion& bastion)
    : time_(time), bastion_(bastion) {
  judgement.OnContinue().Subscribe(lifetime_, [this] { Do(); });
}

void InvincibleBastionOnContinue::Do() {
  // Drops an earlier window first: with continues at 10 and 13 seconds, the old one would end the
  // shield at 15 instead of 18.
  window_.Dispose();
  bastion_.SetInvincible(true);
  const auto isOver = [this, start = time_.Time()] { return time_.Time() - start >= InvincibleDuration; };
  window_ = time_.OnUpdate().First(isOver).Subscribe(lifetime_, [this] { bastion_.SetInvincible(false); });
}

}  // namespace Vorlan::Domain::InGame::UseCase
