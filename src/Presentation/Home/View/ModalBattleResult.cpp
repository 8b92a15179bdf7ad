/*
 * Shows the finished battle's victory inside a modal by instantiating the victory prefab under the
 * modal's view and running its result sequence as a task bound to the modal's lifetime.
 */
#include "Presentation/Home/View/ModalBattleResult.h"

#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(AutoBattleResultDisplayer);
VORLAN_COMPONENT(ModalSkipBattleResult);

template <class Parameters>
void ModalUnwatchedVictory<Parameters>::Show(BattleReward::View::WonBattle won, Container& container,
                                             BattleReward::View::HeldPopUps held, std::function<void()> backClose) {
  // Stored before the sequence starts, because the sequence is given the member and not the
  // parameter.
  won_ = std::move(won);
  auto& victory = Engine::Template::Load("Prefabs/InGame/Result/Victory")
                      ->template Instantiate<BattleReward::View::Victory>({.parent = &*victoryView_, .container = &container});
  Start(this->lifetime_, victory.ShowHomeResult(
                             won_, held,
                             [this] {
                               this->Close();
                               clicked_.OnNext();
                             },
                             std::move(backClose)));
}

// The template's body is in this source file, so each parameter type used elsewhere needs an
// instantiation here to link.
template class ModalUnwatchedVictory<Domain::Home::Model::AutoBattleResultDisplayerParameters>;
template class ModalUnwatchedVictory<Domain::Home::Model::SkipBattleResultParameters>;

}  // namespace Vorlan::Presentation::Home::View
