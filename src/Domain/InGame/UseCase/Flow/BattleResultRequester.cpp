/*
 * Turns the judgement's verdicts into result screens. A victory travels through the server: the
 * player's figures are captured, the win is requested, and the answer completes the captured
 * detail before it is displayed and sent to analytics. A defeat needs no request and is displayed
 * at once with its sound.
 */
#include "Domain/InGame/UseCase/Flow/BattleResultRequester.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/VictoryDetail.h"

namespace Vorlan::Domain::InGame::UseCase {

BattleResultRequester::BattleResultRequester(const IJudgement& judgement, const IQuest& quest, const IBastion& bastion,
                                             const IBattleTimer& timer, const IEnemyCounter& enemies, const IFortCounter& forts,
                                             const IQuestRecord& record, const User::Model::UserAttribute& player,
                                             const User::Model::ExpBoost& expBoost, IBattleResultConnect& server,
                                             IBattleResultDisplayer& displayer, App::Sound::ISoundPlayer& sounds,
                                             Analytics::IAnalyticsSender& analytics,
                                             Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits,
                                             Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer& gadgetLevelUps)
    : quest_(quest),
      bastion_(bastion),
      timer_(timer),
      enemies_(enemies),
      forts_(forts),
      record_(record),
      player_(player),
      expBoost_(expBoost),
      server_(server),
      displayer_(displayer),
      analytics_(analytics) {
  // `First` lets one victory through, so the win is requested once at most. Defeats are not
  // limited, since a continued battle can be lost again.
  judgement.OnVictory().First().Subscribe(lifetime_, [this, &newUnits, &gadgetLevelUps] {
    // The rewards' pop-ups must not cover the result.
    newUnits.SetIsActive(false);
    gadgetLevelUps.SetIsActive(false);
    ReportVictory();
  });
  judgement.OnDefeat().Subscribe(lifetime_, [this, &sounds] {
    displayer_.DisplayDefeatResult();
    sounds.PlaySe(App::Sound::Se::BattleDefeat);
  });
}

void BattleResultRequester::ReportVictory() {
  // The capture is evaluated here, before the request goes out, so the detail holds the old
  // experience and stamina. The lambda is `mutable` because the answer is written into its own
  // copy.
  auto show = [this, detail = DetailBeforeAnswer()](const BattleResult::Model::BattleResultInfo& answer) mutable {
    detail.BattleResultInfo = answer;
    displayer_.DisplayVictoryResult(detail);
    analytics_.SendEvent(Analytics::EventType::LevelAchieved, {.Level = answer.PlayerLevelUp.PlayerLevelUpValue});
  };
  // Forts count as kills: 12 enemies and 2 forts are reported as 14. On failure only a log line is
  // written and no result appears.
  server_.RequestWinBattle(quest_.QuestType(), bastion_.HP().CurrentHP().LongValue(), timer_.Times().ElapsedSeconds(),
                           enemies_.DeathCount().Value() + forts_.DeathCount().Value(), lifetime_.Guard(std::move(show)),
                           [] { Log::Info("RequestWinBattle failed"); });
}

VictoryDetail BattleResultRequester::DetailBeforeAnswer() const {
  // Without an earlier record the `NoRecord` marker stands in for the time. One continue of either
  // kind, by movie or by diamond, is enough to set `IsContinue`.
  return {.PrevRecord = record_.RecordTime().value_or(VictoryDetail::NoRecord),
          .LatestRecord = timer_.Times().ElapsedSeconds(),
          .PrevPlayerExp = player_.TotalExp.Value(),
          .PrevPlayerStamina = player_.GetNowStamina(),
          .StaminaCost = quest_.StaminaCost(),
          .ClearMissions = record_.ClearMissions(),
          .IsExpBoost = expBoost_.IsBoostOn(),
          .IsContinue = quest_.MovieContinuedCount() > 0 || quest_.DiamondContinuedCount() > 0};
}

}  // namespace Vorlan::Domain::InGame::UseCase
