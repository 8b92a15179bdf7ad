#include "Presentation/Home/View/ModalBattleResult.h"

#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(AutoBattleResultDisplayer);
VORLAN_COMPONENT(ModalSkipBattleResult);

template <class Parameters>
void ModalUnwatchedVictory<Parameters>::Show(BattleReward::View::WonBattle won, Container& container,
                                             std::function<void()> backClose) {
  won_ = std::move(won);
  auto& victory = Engine::Template::Load("Prefabs/InGame/Result/Victory")
                      ->template Instantiate<BattleReward::View::Victory>({.parent = &*victoryView_, .container = &container});
  victory.Result().OnFinalButtons().Subscribe(this->lifetime_, [backClose = std::move(backClose)] { CallIfPresent(backClose); });
  Start(this->lifetime_, Play(victory));
}

template <class Parameters>
Routine ModalUnwatchedVictory<Parameters>::Play(BattleReward::View::Victory& victory) {
  co_await victory.Show(won_);
  this->Close();
  clicked_.OnNext();
}

template class ModalUnwatchedVictory<Domain::Home::Model::AutoBattleResultDisplayerParameters>;
template class ModalUnwatchedVictory<Domain::Home::Model::SkipBattleResultParameters>;

}  // namespace Vorlan::Presentation::Home::View
