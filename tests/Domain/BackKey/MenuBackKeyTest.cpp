/*
 * Drives the back key through the home scene's menus, with a real key manager and recorders around
 * it. A press goes from the fake key through the manager to the action that MenuBackKey has in
 * place, and the fake menus carry out the request by changing their trail and publishing the
 * change. Each test therefore moves the menus first, presses, and then reads the trail, the
 * requests or the kept modals.
 */
#include <gmock/gmock.h>

#include "App/BackKey/BackKeyManager.h"
#include "App/Modal/AbstractModal.h"
#include "Domain/BackKey/Model/TitleBackParameters.h"
#include "Domain/BackKey/UseCase/MenuBackKey.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Domain::BackKey::UseCase {
namespace {

using App::MenuManager::IMenu;
using App::MenuManager::MenuParameter;
using App::MenuManager::TransitionMenu;
using testing::ElementsAre;

/// Stand-ins for the menus' screens, which are only ever compared.
char menuTags[3];
// Each pointer has a char of its own, so the three compare unequal. Calling through one would be
// undefined, as no IMenu lives there.
IMenu* const HomeScreen = reinterpret_cast<IMenu*>(&menuTags[0]);
IMenu* const QuestScreen = reinterpret_cast<IMenu*>(&menuTags[1]);
IMenu* const GachaScreen = reinterpret_cast<IMenu*>(&menuTags[2]);

/// The home scene's menus, which move when asked to and keep what they were asked.
struct Menus final : App::MenuManager::IMenuSystemObservable,
                     App::MenuManager::IMenuSystem,
                     Home::UseCase::IMenuTransition,
                     App::TouchSystem::ITouchEnableStatus {
  // Publishes the menu left together with the menu reached. The first move has nothing to leave
  // and sends null.
  void Move(IMenu* to) {
    trail.push_back(to);
    changed.OnNext({trail.size() > 1 ? trail[trail.size() - 2] : nullptr, to});
  }

  // Only Home is ever recognised, so the quest and gacha screens match no menu at all.
  bool IsMatchMenu(App::Menu menu, const IMenu* instance) const override {
    return menu == App::Menu::Home && instance == HomeScreen;
  }
  Stream<MenuParameter> OnMenuParameterShowStarted() const override { return {}; }
  Stream<IMenu*> OnMenuShowStarted() const override { return {}; }
  Stream<IMenu*> OnMenuShowCompleted() const override { return {}; }
  Stream<IMenu*> OnMenuHideCompleted() const override { return {}; }
  Stream<TransitionMenu> OnMenuChangeStart() const override { return {}; }
  // The one menu event that carries anything here, since the others return empty streams.
  Stream<TransitionMenu> OnMenuChanged() const override { return changed; }

  Stream<> InitialSettingMenu(App::Menu, std::any) override { return {}; }
  Stream<> TransitionToMenu(App::Menu, std::any) override { return {}; }
  void ReadAhead(std::vector<App::Menu>) override {}
  void ReadyToShow(App::Menu) override {}
  // Needs at least two entries in the trail, because it reads the new last one after dropping the
  // old. The change is published before the call returns, so the next press already meets the new
  // menu.
  Stream<> ReturnToPreviousMenu() override {
    asked.push_back("return");
    IMenu* const left = trail.back();
    trail.pop_back();
    changed.OnNext({left, trail.back()});
    return {};
  }

  void Initialize(App::Menu, std::any) override {}
  // Every request is noted, but only one for Home moves the trail.
  void Transition(App::Menu menu, std::any) override {
    asked.push_back("transition");
    if (menu == App::Menu::Home) Move(HomeScreen);
  }
  void Return() override {}

  bool IsEnabled() const override { return isEnabled; }

  Subject<TransitionMenu> changed;
  std::vector<IMenu*> trail;
  std::vector<std::string> asked;
  bool isEnabled = true;
};

struct Scenes final : App::SceneManager::ISceneSystem {
  bool IsLoading() const override { return false; }
  bool IsInGame() const override { return false; }
  std::string SceneName() const override { return "Home"; }
  void LoadScene(App::Scene scene, std::any) override { loaded.push_back(scene); }
  void AddScene(App::Scene, std::any) override {}
  std::vector<App::Scene> loaded;
};

/// Opens nothing, and keeps what it was asked to open.
struct Modals final : Testing::KeptModals, App::Modal::IObservable {
  Stream<> OnOpen() const override { return {}; }
  Stream<> OnClose() const override { return {}; }
  Stream<App::Modal::AbstractModal*> OnOpenModal() const override { return {}; }
};

// Plays both the key and the API status, reporting no traffic.
struct Key final : App::BackKey::IBackKeyEventHandler, App::Api::IAPIStatus {
  Stream<> OnBackKeyEvent() const override { return pressed; }
  bool IsConnecting() const override { return false; }
  bool HasRequests() const override { return false; }
  Subject<> pressed;
};

class MenuBack : public Testing::EngineTest {
 protected:
  /// Whether the press asked for the title confirmation.
  bool Press() {
    // An earlier confirmation stays in the kept list, so the count must grow before the last entry
    // is taken as the answer to this press.
    const std::size_t before = modals_.opened.size();
    key_.pressed.OnNext();
    return modals_.opened.size() > before &&
           dynamic_cast<const Model::TitleBackParameters*>(modals_.opened.back().get()) != nullptr;
  }

  // Members are built in this order and destroyed in reverse, so the manager and MenuBackKey come
  // after the fakes they are given.
  Key key_;
  Modals modals_;
  Menus menus_;
  Scenes scenes_;
  App::BackKey::BackKeyManager manager_{key_, modals_, modals_, key_, Engine::Stage::Current()};
  MenuBackKey backKey_{manager_, scenes_, modals_, menus_, menus_, menus_, menus_};
};

TEST_F(MenuBack, WalksBackThroughTheMenusToTheTitleConfirmation) {
  menus_.Move(HomeScreen);
  menus_.Move(QuestScreen);
  menus_.Move(GachaScreen);
  EXPECT_FALSE(Press());
  EXPECT_EQ(menus_.trail.back(), QuestScreen);
  EXPECT_FALSE(Press());
  EXPECT_EQ(menus_.trail.back(), HomeScreen);
  EXPECT_TRUE(Press());
  EXPECT_THAT(menus_.asked, ElementsAre("return", "return"));

  // Applies the confirmation by hand, as a user's consent would.
  dynamic_cast<const Model::TitleBackParameters&>(*modals_.opened.back()).OnApply();
  EXPECT_THAT(scenes_.loaded, ElementsAre(App::Scene::Title));
  EXPECT_FALSE(Press());  // The title action has gone with the confirmation.
}

// The trail holds a single menu that is not Home, so there is nothing to return to and the key
// asks for a transition instead. The fake arrives at once, and the second press can ask for the
// title.
TEST_F(MenuBack, ASceneThatOpensOnAnotherMenuGoesHomeFirst) {
  menus_.Move(QuestScreen);
  EXPECT_FALSE(Press());
  EXPECT_THAT(menus_.asked, ElementsAre("transition"));
  EXPECT_TRUE(Press());
}

// The action that would lead from Quest to Home must be gone on arrival, or the press would be
// spent on a needless transition.
TEST_F(MenuBack, ReachingHomeByAButtonLeavesOnlyTheTitleConfirmation) {
  menus_.Move(QuestScreen);
  menus_.Move(HomeScreen);  // The home button, not the key.
  EXPECT_TRUE(Press());
  EXPECT_THAT(menus_.asked, ElementsAre());
}

// The press under lock does not use up the action: the same press after unlocking still asks for
// the way home.
TEST_F(MenuBack, WhileTouchesAreLockedTheKeyOnlySaysSoAndKeepsItsActions) {
  menus_.Move(QuestScreen);
  menus_.isEnabled = false;
  EXPECT_FALSE(Press());
  EXPECT_THAT(menus_.asked, ElementsAre());
  menus_.isEnabled = true;
  EXPECT_FALSE(Press());
  EXPECT_THAT(menus_.asked, ElementsAre("transition"));
}

}  // namespace
}  // namespace Vorlan::Domain::BackKey::UseCase
