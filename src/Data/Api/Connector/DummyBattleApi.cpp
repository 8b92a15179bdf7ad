/*
 * Answers the tutorial's battle calls from constants, with no request sent and nothing remembered
 * between calls. Each method passes its callback to one helper, which runs it at once unless it is
 * empty or the lifetime has ended. The win and skip answers are the automatic battle's answer with
 * further rewards added.
 */
#include "Data/Api/Connector/BattleApi.h"

namespace Vorlan::Data::Api::Connector::Dummy {
namespace {

using Response::WinBattleResultApiResponse;

// `Answer` has to be named by the caller, as it cannot be deduced from its nested ResponseData; in
// return the result can be given as a plain braced list.
template <class Answer>
Answer Success(std::string serverTime, typename Answer::ResponseData result) {
  Answer answer;
  answer.Code = 200;
  answer.ServerTime = std::move(serverTime);
  answer.Result = std::move(result);
  return answer;
}

WinBattleResultApiResponse AutoResult() {
  const Response::WinBattleResultData result{
      .Units = std::vector<Response::UnitData>{{100006, 1, 2, 0, 100}, {100020, 1, 2, 0, 100}, {100018, 1, 2, 0, 100}},
      .Rewards = Response::StageRewardData{.ClearCoin = 100, .QuestRewards = std::vector<Response::RewardData>{{3, 1, 3}}},
      .PlayerLevelUp = Response::PlayerLevelUpData{.PlayerLevelUpValue = 1, .HealValue = 100},
  };
  return Success<WinBattleResultApiResponse>("2024-09-10 12:28:58", result);
}

WinBattleResultApiResponse WinResult() {
  WinBattleResultApiResponse answer = AutoResult();
  // AutoResult sets both Result and Rewards, so they are reached here without a test; leaving
  // either out there would break this. The 100 coins and the single quest reward stay as they
  // were.
  answer.Result->Rewards->ClearRankRewards = {{2, 0, 1000}, {2, 0, 1000}, {2, 0, 1000}, {1, 1, 10}};
  answer.Result->Rewards->FirstClearRewards = {{2, 1, 100}, {1, 1, 10}};
  answer.Result->UpdateClearRank = {1, 2, 3};
  return answer;
}

// The pack is empty for a `Done` and holds one answer otherwise. The callback is tested first
// because calling an empty std::function throws.
void Answer(const Lifetime& lifetime, const auto& succeeded, const auto&... answer) {
  if (succeeded && !lifetime.IsEnded()) succeeded(answer...);
}

}  // namespace

void BattleApi::StartBattle(Lifetime& lifetime, const PostParameter::BattleStart&, Done succeeded, Failed) {
  Answer(lifetime, succeeded);
}

void BattleApi::WinBattle(Lifetime& lifetime, const PostParameter::WinBattleResult&, OnResult succeeded, Failed) {
  Answer(lifetime, succeeded, WinResult());
}

void BattleApi::LoseBattle(Lifetime& lifetime, Done succeeded, Failed) { Answer(lifetime, succeeded); }

void BattleApi::RetryBattle(Lifetime& lifetime, Done succeeded, Failed) { Answer(lifetime, succeeded); }

void BattleApi::SkipBattle(Lifetime& lifetime, const PostParameter::BattleSkip&, OnResult succeeded, Failed) {
  Answer(lifetime, succeeded, WinResult());
}

void BattleApi::UseStaminaItem(Lifetime& lifetime, const PostParameter::UseStaminaItem&, OnStaminaUsed succeeded, Failed) {
  Answer(lifetime, succeeded, Success<Response::UseStaminaItemApiResponse>("2024-06-06 11:57:51", {.HealValue = 120}));
}

void BattleApi::AutoBattle(Lifetime& lifetime, const PostParameter::AutoBattle&, Done succeeded, Failed) {
  Answer(lifetime, succeeded);
}

void BattleApi::AutoBattleResult(Lifetime& lifetime, OnResult succeeded, Failed) { Answer(lifetime, succeeded, AutoResult()); }

}  // namespace Vorlan::Data::Api::Connector::Dummy
