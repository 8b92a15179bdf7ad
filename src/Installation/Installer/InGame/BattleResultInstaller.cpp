/*
 * Registers the screens that close a battle, won or lost, along with continuing, retrying and the
 * stamina recovery that they can lead to. The battle's systems reach them through a single domain
 * interface.
 */
#include "App/Context/Context.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Presentation/BattleReward/Presenter/BattleResultDisplayer.h"
#include "Presentation/BattleReward/Presenter/Retry.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Installation::Installer {

/// The screens of victory and defeat.
class BattleResultInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    namespace View = Presentation::BattleReward::View;
    using namespace Presentation::BattleReward::Presenter;
    BindView<View::Victory>(container);
    BindView<View::ResultRewards, View::IResultRewards>(container);
    BindView<View::Defeat>(container);
    BindView<View::ContinueTop>(container);
    container.BindEach<Domain::BattleReward::UseCase::ShowQuestMissions, Continue, Continue::Services, Retry, Retry::Services,
                       BattleResultDisplayer::Services>();
    // Fills the IBattleResultDisplayer port that InstallBattleSystems leaves to the screen.
    // Without it the systems could not show a result.
    container.Bind<BattleResultDisplayer, Domain::InGame::UseCase::IBattleResultDisplayer>();
    container.Bind<Domain::Home::UseCase::RecoverStaminaDisplayer>();
    // Goes with the displayer bound just before: the opener is chosen by the parameter type, here
    // the one for recovering stamina.
    Presentation::Modal::Presenter::BindModalOpeners<Domain::Home::Model::RecoverStaminaParameters>(container);
  }
};
VORLAN_COMPONENT(BattleResultInstaller);

}  // namespace Vorlan::Installation::Installer
