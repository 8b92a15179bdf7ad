#include "App/Context/Context.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestMenuTransition.h"
#include "Presentation/Menu/QuestMenu/Presenter/AutoQuest.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestLists.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestStart.h"
#include "Presentation/Menu/QuestMenu/Presenter/ScenarioBook.h"
#include "Presentation/Menu/QuestMenu/Presenter/TeamUpdate.h"
#include "Presentation/Menu/QuestMenu/View/DeckSelect.h"
#include "Presentation/Menu/QuestMenu/View/QuestChapters.h"
#include "Presentation/Menu/QuestMenu/View/QuestDetail.h"
#include "Presentation/Menu/QuestMenu/View/QuestGenres.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "Presentation/Menu/QuestMenu/View/ScenarioBook.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::QuestMenu::Presenter;
namespace View = Presentation::Menu::QuestMenu::View;
using namespace Domain::Menu::QuestMenu::UseCase;

/// The quest menu's pages, what fills them, and its routing. The team editor and the running event have installers of their
/// own on their parts of the template, which bind into this menu's container after it.
class QuestMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<View::QuestGenres, Presenter::IQuestGenresRenderer, Presenter::IQuestGenreObservable>(container);
    BindView<View::QuestChapters, Presenter::IQuestChaptersRenderer, Presenter::IQuestChapterObservable>(container);
    BindView<View::Quests, Presenter::IQuestsRenderer, Presenter::IQuestObservable>(container);

    BindView<View::QuestDetail, Presenter::IQuestDetailRenderer, Presenter::IQuestDetailObservable>(container);
    BindView<View::DeckSelect, Presenter::IDeckSelectRenderer, Presenter::IDeckSelectObservable>(container);
    BindView<View::TeamSelectBridge, Presenter::ITeamSelectBridge>(container);
    container.BindEach<Presenter::QuestGenres::Pages, Presenter::QuestGenres::Shell, Presenter::Quests::Pages>();
    container.Bind<Presenter::QuestGenres, IQuestGenresRenderable>();
    container.Bind<Presenter::QuestChapters, IQuestChaptersRenderable>();
    container.Bind<Presenter::Quests, IQuestsRenderable>();
    InstallDeck(container);
    InstallStart(container);

    InstallBook(container);
    container.BindEach<DeckRefresh, QuestMenuTransition::Pages, QuestMenuTransition::Services, QuestMenuTransition::Shell,
                       QuestMenuTransition>();
  }

  /// The quest's detail, the deck selection, the start and the modals about a quest.
  static void InstallStart(Container& container) {
    using namespace Domain::Menu::QuestMenu::Model;
    namespace Modals = Presentation::Modal::Presenter;
    container.BindEach<Presenter::EventBonuses, Presenter::QuestDetail::Modals, Presenter::QuestDetail::Player,
                       Presenter::QuestDetail::Services, QuestStart>();
    container.Bind<Presenter::QuestDetail, IQuestDetailRenderable>();
    container.Bind<Presenter::DeckSelect, IDeckSelectRenderable>();
    container.BindEach<QuestMissionDisplayer, QuestDropSubSkillDisplayer, QuestGimmickDisplayer, StageDetailDisplayer,
                       QuestSkipDisplayer, QuestWarningDisplayer, AutoQuestSettingDisplayer, AutoQuestTimeDetailDisplayer,
                       Domain::Unit::UseCase::EnemyListDisplayer>();
    Modals::BindModalOpeners<QuestMissionParameters, QuestDropSubSkillParameters, QuestGimmickParameters,
                             ExpBoostConfirmParameters>(container);
    container.Bind<Presenter::StageDetail, IStageDetailRenderable>();
    container.Bind<Presenter::QuestWarning, IQuestWarningRenderable>();
    container.BindEach<Domain::Menu::QuestMenu::UseCase::QuestSkip, Domain::Menu::QuestMenu::UseCase::AutoQuestSetting>();
    container.Bind<Presenter::QuestSkip, IQuestSkipRenderable>();
    container.Bind<Presenter::AutoQuestSetting, IAutoQuestSettingRenderable>();
  }

  /// The story book's pages.
  void InstallBook(Container& container) {
    BindView<View::ScenarioBookGenres, Presenter::IScenarioBookGenresRenderer, Presenter::IScenarioBookGenresObservable>(
        container);
    BindView<View::ScenarioBookChapters, Presenter::IScenarioBookChaptersRenderer, Presenter::IScenarioBookChaptersObservable>(
        container);
    BindView<View::ScenarioBookEpisodes, Presenter::IScenarioBookEpisodesRenderer, Presenter::IScenarioBookEpisodesObservable>(
        container);
    container.BindEach<Presenter::ScenarioBookGenres::Shell>();
    container.Bind<Presenter::ScenarioBookGenres, IScenarioBookGenresRenderable>();
    container.Bind<Presenter::ScenarioBookChapters, IScenarioBookChaptersRenderable>();
    container.Bind<Presenter::ScenarioBookEpisodes, IScenarioBookEpisodesRenderable>();
  }

  /// The saving of what the deck selection's team editor changed, and the header while the editor's lists cover the screen.
  /// The editor's own installer, on its part of the template, binds the editor and the models that it edits.
  static void InstallDeck(Container& container) {
    container.BindEach<Presenter::DeckSelect::TeamEditing, Presenter::DeckSelect::TeamSelect, Presenter::HeaderUpdate>();
    container.Bind<Presenter::TeamUpdate, ITeamUpdate>();
  }
};

}  // namespace

VORLAN_COMPONENT(QuestMenuInstaller);

}  // namespace Vorlan::Installation::Installer
