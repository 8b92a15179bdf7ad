#include "App/Context/Context.h"
#include "Core/FrameLoop.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestMenuTransition.h"
#include "Domain/Team/Model/GadgetAutoEdit.h"
#include "Domain/Team/Model/GadgetSort.h"
#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Presentation/Home/View/ComingSoon.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestLists.h"
#include "Presentation/Menu/QuestMenu/Presenter/TeamUpdate.h"
#include "Presentation/Menu/QuestMenu/View/QuestLists.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::QuestMenu::Presenter;
namespace View = Presentation::Menu::QuestMenu::View;
using namespace Domain::Menu::QuestMenu::UseCase;
using Presentation::Home::View::ComingSoon;

/// Stands in for a page that this build lacks: opening it tells the player so, and the menu stays where it is.
template <class Page>
struct AbsentPage : Page {
  explicit AbsentPage(ComingSoon& comingSoon) : notice(comingSoon) {}
  void Hide() override {}
  ComingSoon& notice;
};

struct AbsentEventTop final : AbsentPage<Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable> {
  using AbsentPage::AbsentPage;
  void Show() override { notice.Show(); }
};

struct AbsentBookGenres final : AbsentPage<IScenarioBookGenresRenderable> {
  using AbsentPage::AbsentPage;
  void Show() override { notice.Show(); }
};

struct AbsentBookChapters final : AbsentPage<IScenarioBookChaptersRenderable> {
  using AbsentPage::AbsentPage;
  void SetChapters(const Domain::Quest::Model::ScenarioBookChapters&) override {}
  void Show() override { notice.Show(); }
};

struct AbsentBookEpisodes final : AbsentPage<IScenarioBookEpisodesRenderable> {
  using AbsentPage::AbsentPage;
  void Show(const Domain::Quest::Model::ScenarioBookChapter&) override { notice.Show(); }
};

/// The list stays on show, since there is nothing to go on to.
struct AbsentDetail final : AbsentPage<IQuestDetailRenderable>, Presenter::IQuestDetailObservable {
  AbsentDetail(ComingSoon& comingSoon, Presenter::IQuestsRenderer& list) : AbsentPage(comingSoon), quests(list) {}
  void Show(const Domain::Quest::Model::QuestPtr&) override {
    notice.Show();
    Frames::After(1).Subscribe(lifetime, [this] { quests.Show(); });
  }
  Presenter::IQuestsRenderer& quests;
  Lifetime lifetime;
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnClick() const override { return never; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnAutoClick() const override { return never; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnCanNotAuto() const override { return nowhere; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnSkip() const override { return never; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnCanNotSkip() const override { return nowhere; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnBack() const override { return never; }
  [[nodiscard]] Stream<> OnBackHome() const override { return none; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapEnemyDetail() const override { return never; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapQuestMissionDetail() const override { return never; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapSubSkillDetail() const override { return never; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapStageDetail() const override { return never; }
  Subject<Domain::Quest::Model::QuestPtr> never;
  Subject<Engine::SceneObject*> nowhere;
  Subject<> none;
};

struct AbsentDeck final : AbsentPage<IDeckSelectRenderable> {
  using AbsentPage::AbsentPage;
  void Show(const Domain::Quest::Model::QuestPtr&, bool) override { notice.Show(); }
};

template <class StandIn, class Port>
void BindUnlessPresent(Container& container) {
  if (!container.Has<Port>()) container.Bind<StandIn, Port>();
}

/// The quest menu's pages, what fills them, and its routing. The event and story pages are bound by their own installers when
/// they exist; until then a stand-in answers for each.
class QuestMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<View::QuestGenres, Presenter::IQuestGenresRenderer, Presenter::IQuestGenreObservable>(container);
    BindView<View::QuestChapters, Presenter::IQuestChaptersRenderer, Presenter::IQuestChapterObservable>(container);
    BindView<View::Quests, Presenter::IQuestsRenderer, Presenter::IQuestObservable>(container);

    container.Bind<AbsentDetail, IQuestDetailRenderable, Presenter::IQuestDetailObservable>();
    container.Bind<AbsentDeck, IDeckSelectRenderable>();
    container.BindEach<Presenter::QuestGenres::Pages, Presenter::QuestGenres::Shell, Presenter::Quests::Pages>();
    container.Bind<Presenter::QuestGenres, IQuestGenresRenderable>();
    container.Bind<Presenter::QuestChapters, IQuestChaptersRenderable>();
    container.Bind<Presenter::Quests, IQuestsRenderable>();
    InstallDeck(container);

    BindUnlessPresent<AbsentEventTop, Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable>(container);
    BindUnlessPresent<AbsentBookGenres, IScenarioBookGenresRenderable>(container);
    BindUnlessPresent<AbsentBookChapters, IScenarioBookChaptersRenderable>(container);
    BindUnlessPresent<AbsentBookEpisodes, IScenarioBookEpisodesRenderable>(container);
    container.BindEach<DeckRefresh, QuestMenuTransition::Pages, QuestMenuTransition::Services, QuestMenuTransition::Shell,
                       QuestMenuTransition>();
  }

  /// The models that the deck selection edits, and the saving of its changes.
  static void InstallDeck(Container& container) {
    using namespace Domain::Team::Model;
    container
        .BindEach<Domain::Unit::Model::UnitSort, TeamAutoEdit, GadgetAutoEdit, GadgetSort, Domain::Team::UseCase::TeamUpdate>();
    container.Bind<Presenter::TeamUpdate, ITeamUpdate>();
  }
};

}  // namespace

VORLAN_COMPONENT(QuestMenuInstaller);

}  // namespace Vorlan::Installation::Installer
