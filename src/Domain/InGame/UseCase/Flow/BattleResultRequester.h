/*
 * Declares the link between the end of a battle and its result screen. The constructor does the
 * wiring, and from then on the object acts only when the judgement announces a verdict. It reads
 * the battle's models at the moment of victory rather than keeping figures of its own.
 */
#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/Model/Flow/BattleResultConnect.h"
#include "Domain/InGame/Model/Flow/BattleTimer.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/UseCase/BattleSystem.h"
#include "Domain/InGame/UseCase/Flow/ResultPorts.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Reports the battle's first victory to the server and shows its answer beside what the player had before. Shows every defeat.
class BattleResultRequester final : public Subscriber {
 public:
  // `sounds`, `newUnits` and `gadgetLevelUps` have no field, but the subscriptions hold references
  // to them, so they must live as long as those subscriptions.
  BattleResultRequester(const IJudgement& judgement, const IQuest& quest, const IBastion& bastion, const IBattleTimer& timer,
                        const IEnemyCounter& enemies, const IFortCounter& forts, const IQuestRecord& record,
                        const User::Model::UserAttribute& player, const User::Model::ExpBoost& expBoost,
                        IBattleResultConnect& server, IBattleResultDisplayer& displayer, App::Sound::ISoundPlayer& sounds,
                        Analytics::IAnalyticsSender& analytics, Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits,
                        Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer& gadgetLevelUps);

 private:
  // Returns before the server has answered; the display follows in the callback.
  void ReportVictory();
  /// Everything but the server's answer, which changes the player's figures.
  [[nodiscard]] VictoryDetail DetailBeforeAnswer() const;

  // These are references to objects owned elsewhere, which must outlive this one.
  const IQuest& quest_;
  const IBastion& bastion_;
  const IBattleTimer& timer_;
  const IEnemyCounter& enemies_;
  const IFortCounter& forts_;
  const IQuestRecord& record_;
  // Read before the request, because the screen compares the old figures with the answer.
  const User::Model::UserAttribute& player_;
  const User::Model::ExpBoost& expBoost_;
  IBattleResultConnect& server_;
  IBattleResultDisplayer& displayer_;
  Analytics::IAnalyticsSender& analytics_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
