#include "App/Context/Context.h"
#include "Domain/BattleReward/BattleReward.h"
#include "Presentation/Home/Presenter/BattleResults.h"
#include "Presentation/Menu/QuestMenu/Presenter/AutoQuest.h"

namespace Vorlan::Installation::Installer {

namespace {

/// What the home scene shows of laps that nobody fights: a running auto run with its cancel, the lap ranks, and the results of
/// an ended run and of a skip. Both the home menu and the quest menu open them.
class AutoQuestInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    namespace Quest = Presentation::Menu::QuestMenu::Presenter;
    namespace Home = Presentation::Home::Presenter;
    using namespace Domain::Menu::QuestMenu;
    container.BindEach<Quest::AutoQuestCancel::Services, Quest::AutoQuestCancel::Player, Home::UnwatchedVictory::Services>();
    container.Bind<Quest::AutoQuestCancel, UseCase::IAutoQuestCancelRenderable>();
    container.Bind<Quest::AutoQuestTimeDetail, UseCase::IAutoQuestTimeDetailRenderable>();
    // The victory's result opens the quest's missions.
    container.Bind<Domain::BattleReward::UseCase::ShowQuestMissions>();
    container.Bind<Home::AutoBattleResultDisplayer, Domain::Home::UseCase::IAutoBattleResultDisplayer>();
    container.Bind<Home::SkipBattleResult, Domain::Home::UseCase::ISkipBattleResultrenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(AutoQuestInstaller);

}  // namespace Vorlan::Installation::Installer
