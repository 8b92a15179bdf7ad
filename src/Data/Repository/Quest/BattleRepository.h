#pragma once

#include <cstdint>
#include <functional>

#include "Core/Container.h"
#include "Data/Api/Connector/BattleApi.h"
#include "Domain/BattleResult/Model/BattleResult.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"

namespace Vorlan::Data::Translation {
class BattleResult;
class QuestCatalogue;
}  // namespace Vorlan::Data::Translation

namespace Vorlan::Data::Repository {

/// The battle requests of all nine quest kinds. Any other kind, and a result that lacks one of its parts, are logged and end in
/// `failed`. Any callback may be empty.
class BattleRepository {
 public:
  using QuestType = Domain::Master::Model::QuestType;
  using Sortie = Domain::Menu::QuestMenu::UseCase::Sortie;
  using Action = std::function<void()>;
  using OnResult = std::function<void(const Domain::BattleResult::Model::BattleResultInfo&)>;

  /// `connectors` holds an `IBattleApi` under each quest kind.
  BattleRepository(Container& connectors, const Translation::BattleResult& results, Translation::QuestCatalogue& catalogue)
      : connectors_(connectors), results_(results), catalogue_(catalogue) {}

  void RequestBattleStart(Lifetime& lifetime, const Sortie& sortie, Action succeeded, Action failed);
  void RequestWinBattle(Lifetime& lifetime, QuestType kind, const Api::PostParameter::WinBattleResult& win, OnResult succeeded,
                        Action failed);
  void RequestLoseBattle(Lifetime& lifetime, QuestType kind, Action succeeded, Action failed);
  void RequestRetryBattle(Lifetime& lifetime, QuestType kind, Action succeeded, Action failed);
  void RequestSkipBattle(Lifetime& lifetime, const Sortie& sortie, int laps, OnResult succeeded, Action failed);
  void RequestAutoBattle(Lifetime& lifetime, const Sortie& sortie, int laps, Action succeeded, Action failed);
  void RequestAutoBattleResult(Lifetime& lifetime, QuestType kind, OnResult succeeded, Action failed);

  /// `items` gives the amount to use of each stamina item.
  void RequestUseStaminaItem(Lifetime& lifetime, const OrderedMap<std::int64_t, int>& items, int diamondAmount, Action succeeded,
                             Action failed);

 private:
  /// None, after calling `failed`, for a kind without battles on the server.
  Api::Connector::IBattleApi* ConnectorOf(QuestType kind, const Action& failed);
  Api::Connector::IBattleApi::OnResult ResultReader(Lifetime& lifetime, OnResult succeeded, Action failed);

  Container& connectors_;
  const Translation::BattleResult& results_;
  Translation::QuestCatalogue& catalogue_;
  Lifetime lifetime_;  ///< Owns the requests for results, which update the limited line-up even when their caller is gone.
};

}  // namespace Vorlan::Data::Repository
