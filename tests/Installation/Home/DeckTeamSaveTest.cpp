/*
 * Checks when the presenter that saves the deck selection's teams sends one to the server, and
 * what it sends. The tests edit the team models directly or work the tabs, then bring on a moment
 * of saving: a tap on another tab, a push into a fake's subject for the end of editing or a menu
 * change, or another call of SetTeams. The fake server answers inside the request and keeps each
 * save as one string, so the tests compare lists of strings.
 */
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/Menu/QuestMenu/Presenter/TeamUpdate.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {
namespace {

using Domain::Team::Model::TeamPtr;

/// Records each save as the team's name and its units, and answers it as told.
struct Server final : Domain::Team::UseCase::ITeamService {
  Domain::Team::Model::TeamsPtr RequestGetTeams() const override { return nullptr; }
  // The save is noted before it is answered, so failed ones count too. Slot numbers are left out:
  // unit 21 in slot 3 of 控え gives "控え: 21", and a team without units gives just its name and the
  // colon.
  void RequestUpdateTeam(Lifetime&, const Domain::Team::Model::Team& team, Completion<> succeeded, Completion<> failed) override {
    std::string sent = team.Name() + ":";
    for (const auto& slot : team.DeckSlots()) sent += " " + std::to_string(slot.DeckUnit->Profile().UnitID);
    saves.push_back(sent);
    if (isFailing) {
      failed();
    } else {
      succeeded();
    }
  }
  std::vector<Domain::Unit::Model::UnisonUnits> RequestGetUnisonUnitsList(const Domain::Team::Model::Team&) const override {
    return {};
  }
  std::vector<std::string> saves;
  bool isFailing = false;
};

struct Deck final : IDeckSelectObservable {
  Stream<Domain::Quest::Model::QuestPtr> OnClick() const override { return {}; }
  Stream<Domain::Quest::Model::QuestPtr> OnAutoClick() const override { return {}; }
  Stream<Engine::SceneObject*> OnCanNotQuest() const override { return {}; }
  Stream<> OnBack() const override { return {}; }
  Stream<> OnBackHome() const override { return {}; }
  Stream<> OnStartEdit() const override { return {}; }
  Stream<> OnEndEdit() const override { return endEdit; }
  Stream<int> OnChangeShowMode() const override { return {}; }
  Stream<Engine::SceneObject*> OnTappedGadgetLock() const override { return {}; }
  Subject<> endEdit;
};

struct Menus final : App::MenuManager::IMenuSystemObservable {
  // Takes a null instance for the quest menu, so a test can announce a menu change without making
  // an IMenu.
  bool IsMatchMenu(App::Menu menu, const App::MenuManager::IMenu* instance) const override {
    return menu == App::Menu::Quest && instance == nullptr;
  }
  Stream<App::MenuManager::MenuParameter> OnMenuParameterShowStarted() const override { return {}; }
  Stream<App::MenuManager::IMenu*> OnMenuShowStarted() const override { return {}; }
  Stream<App::MenuManager::IMenu*> OnMenuShowCompleted() const override { return {}; }
  Stream<App::MenuManager::IMenu*> OnMenuHideCompleted() const override { return {}; }
  Stream<App::MenuManager::TransitionMenu> OnMenuChangeStart() const override { return change; }
  Stream<App::MenuManager::TransitionMenu> OnMenuChanged() const override { return {}; }
  Subject<App::MenuManager::TransitionMenu> change;
};

struct MainTeam final : Domain::User::Model::IMainTeam {
  int TeamID() const override { return id; }
  void SetTeamID(int teamID) override { id = teamID; }
  // Starts as the ID of first_, which makes that team the current one.
  int id = 1;
};

/// The deck selection's saving, with the tabs of the game's own team editor and two teams of which the first is current.
class DeckTeamSaveTest : public Testing::UiTest {
 protected:
  DeckTeamSaveTest() {
    Show(R"(<Include src="Prefabs/Menu/Team/TeamEdit"/>)");
    auto& tabs = Find<Team::View::TeamTabGroup>("TeamTabs");
    tabs.Initialize(0);
    tabs.SetTabTexts({"先発", "控え"});
    Step();
    // The presenter needs the tabs, which exist only once the prefab is shown, so it is made here
    // rather than with the other members.
    presenter_.emplace(update_, menus_, deck_, autoEdit_, tabs);
    presenter_->SetTeams(teams_);
  }

  void Replace(const TeamPtr& team, int slot, std::int64_t unitId) { team->ReplaceUnit(slot, Testing::MakeUnit({.id = unitId})); }
  void Rename(int tab, const std::string& name) {
    robot_.Tap("TeamTab" + std::to_string(tab) + "/TeamTabs/EditRoot/EditButton");
    robot_.Type(name);
    Step();
  }

  Server server_;
  Domain::Team::UseCase::TeamUpdate update_{server_};
  Domain::Team::Model::TeamAutoEdit autoEdit_;
  Deck deck_;
  Menus menus_;
  MainTeam mainTeam_;
  TeamPtr first_ = std::make_shared<Domain::Team::Model::Team>(1, true, "先発");
  TeamPtr second_ = std::make_shared<Domain::Team::Model::Team>(2, false, "控え");
  Domain::Team::Model::TeamsPtr teams_ = std::make_shared<Domain::Team::Model::Teams>(std::vector{first_, second_}, mainTeam_);
  // Declared last so that it is destroyed first, before the server, streams and teams it was
  // given.
  std::optional<TeamUpdate> presenter_;
};

TEST_F(DeckTeamSaveTest, ATeamIsSentOnceWithAllItsChangesWhenThePlayerLeavesIt) {
  Replace(first_, 0, 11);
  Replace(first_, 1, 12);
  robot_.Tap("TeamTab2");
  Step();
  EXPECT_THAT(server_.saves, testing::ElementsAre("先発: 11 12"));
  // Nothing is left to send.
  deck_.endEdit.OnNext();
  robot_.Tap("TeamTab1");
  EXPECT_EQ(server_.saves.size(), 1U);
}

TEST_F(DeckTeamSaveTest, EachMomentOfSavingSendsWhatIsPendingAndOnlyThat) {
  const std::map<std::string, std::function<void()>> moments{
      {"end of editing", [this] { deck_.endEdit.OnNext(); }},
      {"leaving the menu", [this] { menus_.change.OnNext({}); }},
      {"other teams", [this] { presenter_->SetTeams(nullptr); }},
  };
  for (const auto& [name, save] : moments) {
    SCOPED_TRACE(name);
    // Cleared before SetTeams, which itself sends what is pending: a change left over from the
    // moment before would then fail the check for no saves.
    server_.saves.clear();
    const auto team = std::make_shared<Domain::Team::Model::Team>(2, false, "控え");
    presenter_->SetTeams(std::make_shared<Domain::Team::Model::Teams>(std::vector{first_, team}, mainTeam_));
    save();
    EXPECT_TRUE(server_.saves.empty());
    // The teams are given again because the moment "other teams" has just replaced them with none.
    presenter_->SetTeams(std::make_shared<Domain::Team::Model::Teams>(std::vector{first_, team}, mainTeam_));
    Replace(team, 3, 21);
    save();
    EXPECT_THAT(server_.saves, testing::ElementsAre("控え: 21"));
  }
}

// The strings' order matters: the first team's change goes out ahead of the second's, each in a
// save of its own.
TEST_F(DeckTeamSaveTest, AChangeToASecondTeamSendsTheFirstRatherThanDroppingIt) {
  Replace(first_, 0, 11);
  Replace(second_, 0, 21);
  deck_.endEdit.OnNext();
  EXPECT_THAT(server_.saves, testing::ElementsAre("先発: 11", "控え: 21"));
}

// No unit was replaced by hand, so the one save, of a team without units, can only come from the
// automatic edit.
TEST_F(DeckTeamSaveTest, AnAutomaticEditMakesTheCurrentTeamPending) {
  autoEdit_.SetTeam(first_);
  autoEdit_.Execute(Domain::Team::Model::AutoEditType::Balance);
  deck_.endEdit.OnNext();
  EXPECT_THAT(server_.saves, testing::ElementsAre("先発:"));
}

// The first moment sends and fails, the second sends the same again and succeeds, and the third
// finds nothing pending: two saves from three moments.
TEST_F(DeckTeamSaveTest, AFailedSaveIsSentAgainAtTheNextMoment) {
  server_.isFailing = true;
  Replace(first_, 0, 11);
  deck_.endEdit.OnNext();
  server_.isFailing = false;
  deck_.endEdit.OnNext();
  deck_.endEdit.OnNext();
  EXPECT_THAT(server_.saves, testing::ElementsAre("先発: 11", "先発: 11"));
}

// No moment of saving is brought on here: the new name goes out by itself, and the team model
// takes it too.
TEST_F(DeckTeamSaveTest, ARenameIsSentAtOnceAndAnUnchangedNameNotAtAll) {
  Rename(1, "先発");
  EXPECT_TRUE(server_.saves.empty());
  Rename(1, "遊撃隊");
  EXPECT_THAT(server_.saves, testing::ElementsAre("遊撃隊:"));
  EXPECT_EQ(first_->Name(), "遊撃隊");
}

TEST_F(DeckTeamSaveTest, ANameIsTrimmedAndFilteredBeforeItIsSentAndABlankOneRestored) {
  Find<Team::View::TeamTabGroup>("TeamTabs").SetNgWord([](std::string name) {
    // Both find and size count bytes, so the replacement covers exactly the word found. "  ばか隊  "
    // is trimmed to "ばか隊" and sent as "＊＊隊", while three spaces leave no name, so nothing is sent
    // and "先発" stays.
    const auto at = name.find("ばか");
    return at == std::string::npos ? name : name.replace(at, std::string("ばか").size(), "＊＊");
  });
  Rename(1, "   ");
  EXPECT_TRUE(server_.saves.empty());
  EXPECT_EQ(first_->Name(), "先発");
  Rename(1, "  ばか隊  ");
  EXPECT_THAT(server_.saves, testing::ElementsAre("＊＊隊:"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
