#include "Data/Api/Connector/BattleApi.h"

#include "Data/Api/Connector/Request.h"

namespace Vorlan::Data::Api::Connector {
namespace {

using Domain::Master::Model::QuestType;
using Operation = UrlDefine::BattleOperation;

Kind KindOf(QuestType questType, Operation operation) { return UrlDefine::BattleKind(questType, operation).value(); }

/// Takes a battle's result without its heroes, rewards or level-up for an answer cut short: left for a success, it would leave
/// the player with nothing to show for a battle that the server has counted.
ConnectOne RequiringWholeResult(ConnectOne request) {
  return RequiringWhole<Response::WinBattleResultApiResponse>(
      std::move(request), [](const Response::WinBattleResultData& won) { return won.Units && won.Rewards && won.PlayerLevelUp; },
      "its heroes, rewards or level-up");
}

}  // namespace

void ServerBattleApi::StartBattle(Lifetime& lifetime, const PostParameter::BattleStart& start, Done succeeded, Failed failed) {
  const auto fields = questType_ == QuestType::CycleEvent
                          ? GetParameter(PostParameter::CycleEventQuestBattleStart{start.ChapterId, start.QuestId, start.TeamId})
                          : GetParameter(start);
  ConnectOne request = Post(KindOf(questType_, Operation::BattleStart), fields, succeeded, failed);
  // The server takes the stamina as it starts the battle: a start whose answer does not come, or comes cut short, is sent
  // again rather than given up, so that the battle that was paid for is the one that is played.
  request.IsRetrySelect = true;
  client_.WWW(lifetime, std::move(request));
}

void ServerBattleApi::WinBattle(Lifetime& lifetime, const PostParameter::WinBattleResult& result, OnResult succeeded,
                                Failed failed) {
  // The server, which knows the win by its nonce, answers one sent again for a result that was not whole with the result that it
  // kept.
  ConnectOne request =
      RequiringWholeResult(Post(KindOf(questType_, Operation::WinBattleResult), GetParameter(result), succeeded, failed));
  // The finished battle has nothing to offer but its result: a time-out, a dropped connection or an answer cut short asks to
  // send it again, and an error leads Home, whose answer shows whether the win counted.
  request.IsRetrySelect = true;
  request.IsBackToHomeOnFailure = true;
  client_.WWW(lifetime, std::move(request));
}

void ServerBattleApi::LoseBattle(Lifetime& lifetime, Done succeeded, Failed failed) {
  ConnectOne request = Post(KindOf(questType_, Operation::LoseBattleResult), succeeded, failed);
  // The server gives the stamina back as it ends the battle, which the player was promised as they gave up.
  request.IsRetrySelect = true;
  client_.WWW(lifetime, std::move(request));
}

void ServerBattleApi::RetryBattle(Lifetime& lifetime, Done succeeded, Failed failed) {
  client_.WWW(lifetime, Post(KindOf(questType_, Operation::RetryBattle), succeeded, failed));
}

void ServerBattleApi::SkipBattle(Lifetime& lifetime, const PostParameter::BattleSkip& skip, OnResult succeeded, Failed failed) {
  const auto fields =
      questType_ == QuestType::CycleEvent
          ? GetParameter(PostParameter::CycleEventQuestBattleSkip{skip.ChapterId, skip.QuestId, skip.TeamId, skip.Laps})
          : GetParameter(skip);
  // The skip has been paid for and counted by then; a screen that showed nothing would have the player skip and pay again.
  client_.WWW(lifetime, RequiringWholeResult(Post(KindOf(questType_, Operation::BattleSkip), fields, succeeded, failed)));
}

void ServerBattleApi::UseStaminaItem(Lifetime& lifetime, const PostParameter::UseStaminaItem& use, OnStaminaUsed succeeded,
                                     Failed failed) {
  client_.WWW(lifetime, Post(Kind::UseStaminaItem, GetParameter(use), succeeded, failed));
}

void ServerBattleApi::AutoBattle(Lifetime& lifetime, const PostParameter::AutoBattle& run, Done succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::AutoQuestStart, GetParameter(run), succeeded, failed));
}

void ServerBattleApi::AutoBattleResult(Lifetime& lifetime, OnResult succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::AutoQuestResult, succeeded, failed));
}

}  // namespace Vorlan::Data::Api::Connector
