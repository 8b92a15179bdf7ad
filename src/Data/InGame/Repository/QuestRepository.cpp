/*
 * Retiring and retrying are requests to the battle repository that report back through the
 * callbacks, while the two continue methods check the limit, count and call back at once, without
 * a request.
 */
#include "Data/InGame/Repository/QuestRepository.h"

#include "Core/Callback.h"
#include "Core/Log.h"
#include "Data/Repository/Quest/BattleRepository.h"

namespace Vorlan::Data::InGame::Repository {

void QuestRepository::Retire(Callback onSucceeded, Callback onFailed) {
  battles_.RequestLoseBattle(lifetime_, QuestType(), std::move(onSucceeded), std::move(onFailed));
}

void QuestRepository::Retry(Callback onSucceeded, Callback onFailed) {
  // The counts are cleared only once the request succeeds, so a failed retry keeps them. They are
  // cleared before the caller's callback, which therefore already sees 0 used continues.
  const auto startAgain = [this, onSucceeded] {
    movieContinues_ = diamondContinues_ = 0;
    CallIfPresent(onSucceeded);
  };
  battles_.RequestRetryBattle(lifetime_, QuestType(), startAgain, std::move(onFailed));
}

void QuestRepository::ContinueAd(Callback onSucceeded, Callback onFailed) {
  if (!CanContinueAd()) return CallIfPresent(onFailed);
  ++movieContinues_;
  CallIfPresent(onSucceeded);
}

void QuestRepository::ContinueDiamond(Callback onSucceeded, Callback onFailed) {
  if (!CanContinueDiamond()) return CallIfPresent(onFailed);
  ++diamondContinues_;
  CallIfPresent(onSucceeded);
}

void TutorialQuestRepository::Refuse(std::string_view operation) {
  Fail("{} is not implemented for TutorialQuestRepository.", operation);
}

}  // namespace Vorlan::Data::InGame::Repository
