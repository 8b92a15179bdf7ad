/*
 * Sends battle requests to the connector registered for the quest kind. Each request first asks
 * ConnectorOf, which reports an unusable kind through `failed` and so ends the request before
 * anything is sent. Requests that bring back a battle result run on the repository's own lifetime
 * and pass through ResultReader, while the others run on the caller's lifetime. A result can thus
 * still update the quest catalogue after its caller has gone, though that caller's callbacks stay
 * silent.
 */
#include "Data/Repository/Quest/BattleRepository.h"

#include "Data/Repository/Translating.h"
#include "Data/Translation/Quest/BattleResult.h"
#include "Data/Translation/Quest/QuestCatalogue.h"

namespace Vorlan::Data::Repository {
namespace {

using Api::Connector::IBattleApi;

/// A callback that does nothing if it is empty or `lifetime` has ended.
template <class Callback>
Callback Optional(Lifetime& lifetime, Callback callback) {
  // The two returns have different types, so the declared return type is needed to turn both into
  // Callback. The generic lambda fits a callback of any parameter list.
  if (!callback) return [](const auto&...) {};
  return lifetime.Guard(std::move(callback));
}

}  // namespace

void BattleRepository::RequestBattleStart(Lifetime& lifetime, const Sortie& sortie, Action succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(sortie.QuestType, failed)) {
    api->StartBattle(lifetime, {sortie.ChapterId, sortie.QuestId, sortie.TeamId}, succeeded, failed);
  }
}

void BattleRepository::RequestWinBattle(Lifetime& lifetime, QuestType kind, const Api::PostParameter::WinBattleResult& win,
                                        OnResult succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(kind, failed)) {
    // The request is bound to `lifetime_`, so the connector knows nothing of the caller's
    // lifetime. Both callbacks therefore have to be guarded with it here.
    api->WinBattle(lifetime_, win, ResultReader(lifetime, succeeded, failed), Optional(lifetime, failed));
  }
}

void BattleRepository::RequestLoseBattle(Lifetime& lifetime, QuestType kind, Action succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(kind, failed)) api->LoseBattle(lifetime, succeeded, failed);
}

void BattleRepository::RequestRetryBattle(Lifetime& lifetime, QuestType kind, Action succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(kind, failed)) api->RetryBattle(lifetime, succeeded, failed);
}

void BattleRepository::RequestSkipBattle(Lifetime& lifetime, const Sortie& sortie, int laps, OnResult succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(sortie.QuestType, failed)) {
    api->SkipBattle(lifetime_, {sortie.ChapterId, sortie.QuestId, sortie.TeamId, laps}, ResultReader(lifetime, succeeded, failed),
                    Optional(lifetime, failed));
  }
}

void BattleRepository::RequestAutoBattle(Lifetime& lifetime, const Sortie& sortie, int laps, Action succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(sortie.QuestType, failed)) {
    // Unlike a start or a skip, this body also carries the quest kind as a number, besides the
    // kind choosing the connector.
    api->AutoBattle(lifetime, {ToNumber(sortie.QuestType), sortie.ChapterId, sortie.QuestId, sortie.TeamId, laps}, succeeded,
                    failed);
  }
}

void BattleRepository::RequestAutoBattleResult(Lifetime& lifetime, QuestType kind, OnResult succeeded, Action failed) {
  if (IBattleApi* api = ConnectorOf(kind, failed)) {
    api->AutoBattleResult(lifetime_, ResultReader(lifetime, succeeded, failed), Optional(lifetime, failed));
  }
}

void BattleRepository::RequestUseStaminaItem(Lifetime& lifetime, const OrderedMap<std::int64_t, int>& items, int diamondAmount,
                                             Action succeeded, Action failed) {
  Api::PostParameter::UseStaminaItem use{.DiamondAmount = diamondAmount};
  // One record is sent per item: {5: 2, 9: 1} becomes {5, 2} and {9, 1}.
  for (const auto& [id, amount] : items) use.StaminaItems.StaminaItems.push_back({id, amount});
  // Stamina belongs to no quest kind here, so the request always goes through the connector of
  // Main. The connector hands its callback an answer, which the lambda drops because `succeeded`
  // takes no argument.
  ConnectorOf(QuestType::Main, failed)
      ->UseStaminaItem(lifetime, use, [done = Optional(lifetime, succeeded)](const auto&) { done(); }, failed);
}

IBattleApi* BattleRepository::ConnectorOf(QuestType kind, const Action& failed) {
  // IntroTutorial is a defined kind but is turned away too, before the container is asked for a
  // connector.
  if (IsDefined(kind) && kind != QuestType::IntroTutorial) return &connectors_.Resolve<IBattleApi>(kind);
  Log::Error("Invalid quest type: {}", kind);
  if (failed) failed();
  return nullptr;
}

IBattleApi::OnResult BattleRepository::ResultReader(Lifetime& lifetime, OnResult succeeded, Action failed) {
  // The owned sub-skills are captured while the request is being made, so `before` shows the state
  // ahead of the answer. Reading them inside the lambda would be too late for that comparison.
  const auto translate = [this, before = results_.OwnedSubSkills()](const Api::Response::WinBattleResultData& data) {
    // An answer without limited quests leaves the catalogue as it was.
    if (data.LimitedQuests) catalogue_.UpdateLimitedQuests(*data.LimitedQuests);
    return results_.TranslateBattleResultInfo(data, before);
  };
  return Translating(translate, Optional(lifetime, succeeded), Optional(lifetime, failed));
}

}  // namespace Vorlan::Data::Repository
