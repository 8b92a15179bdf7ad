/*
 * Drives scene changes and menu switches through the game's own scene system and menu manager,
 * largely on small templates provided here, and checks the order in which things happen. The
 * sample view and presenter write their life into a shared journal, and the menu tests gather the
 * manager's notices beside it. The scene fixture provides the templates and steps frames until a
 * load has ended. The menu fixture builds on it: it loads Home first, as the menu manager comes
 * from that scene's container. A test must let a load finish before it asks for the new scene's
 * objects or containers.
 */
#include "App/Context/Context.h"
#include "App/MenuManager/MenuManager.h"
#include "App/SceneManager/HandOver.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/GameTest.h"
#include "ZqLibrary/SceneSystem/SceneSystem.h"

namespace Vorlan::Installation {
namespace {

using namespace App::MenuManager;
using namespace App::SceneManager;
using App::Menu;
using App::Scene;
using App::Context::Context;
using testing::ElementsAre;

// The record handed over to a scene. The tests give it a number, such as 7, to tell that the very
// one handed over arrives and not a default one, whose number is 0.
struct Ticket {
  int number = 0;
};

/// What the samples below have gone through.
std::vector<std::string> journal;

class SampleView final : public Engine::Component {
 public:
  // Tells whether a ticket could be had from the container at the moment of injection, which comes
  // before Awake.
  void Construct(Container& container) { journal.push_back(container.Has<Ticket>() ? "injected with ticket" : "injected"); }

 private:
  void Awake() override { journal.push_back("awake"); }
  void OnDestroy() override { journal.push_back("destroyed"); }
};

// Takes the view in its constructor, so it can be made only where a view is bound. Being made
// counts as its start.
struct SamplePresenter final : IDisposable {
  explicit SamplePresenter(SampleView&) { journal.push_back("started"); }
  void Dispose() override { journal.push_back("disposed"); }
};

// BindView fails unless the template holds exactly one SampleView, which the tests of failing
// scenes and menus rely on.
class SampleInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<SampleView>(container);
    container.Bind<SamplePresenter>();
  }
};

// Binds the one manager under its own type too, since the menu fixture resolves it as MenuManager
// and not by an interface.
class SampleMenusInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<MenuCamera>(container);
    container.Bind<MenuManager, IMenuSystem, IMenuSystemObservable>();
  }
};

VORLAN_COMPONENT(SampleView);
VORLAN_COMPONENT(SampleInstaller);
VORLAN_COMPONENT(SampleMenusInstaller);

class Scenes : public Testing::GameTest {
 protected:
  Scenes() {
    // The journal is a global and outlives each test, so entries of the test before would
    // otherwise be compared with this one's.
    journal.clear();
    Provide("Scenes/Title",
            R"(<Scene><Canvas><Backdrop shade="0"/><Button name="Start" size="300 70" text="START"/></Canvas></Scene>)");
    Provide("Scenes/Home", "<Scene><Canvas><Backdrop/></Canvas><SampleMenusInstaller/><MenuCamera/></Scene>");
    Provide("Scenes/InGameSetup", R"(<Scene><SampleView name="Map"/><SampleInstaller/></Scene>)");
    Provide("Scenes/InGame", R"(<Scene><Object name="Hud"/></Scene>)");
  }

  // A load that does not end in time fails the test, but the assertion returns from this helper
  // alone: the caller's next lines still run.
  void Finish() {
    ASSERT_TRUE(robot_.StepUntil([this] { return !scenes_.IsLoading(); }));
  }
  // For tests that look at the outcome. Those that step in while the change runs call LoadScene
  // themselves and Finish later.
  void Load(Scene scene) {
    scenes_.LoadScene(scene);
    Finish();
  }
  static Engine::SceneObject* Find(std::string_view path) { return Engine::Stage::Current().Find(path); }
  // The path must lead to an object. It may lie deep in the scene: the Start button inside the
  // canvas answers with the container it lives under.
  static Container& ContainerOf(std::string_view path) { return *Context::ContainerOf(*Engine::Handle(Find(path))); }

  ISceneSystem& scenes_ = Get<ISceneSystem>();
};

TEST_F(Scenes, EveryProjectBindingResolves) { game_.Project().Verify(); }

// The first change has no scene to hide, so no notice finds the curtain's sheet. In the second the
// sheet is there from before the load until after it, but not yet at the start and no longer at
// completion.
TEST_F(Scenes, ChangeBehindTheCurtainExceptForTheFirst) {
  auto& notices = Get<ISceneSystemObservable>();
  const auto watch = [&](const Stream<TransitionScene>& notice, const char* name) {
    // The sheet is looked up when the notice comes, not when it is subscribed to, so each entry
    // tells the curtain's state at that moment.
    notice.Subscribe(lifetime_,
                     [name] { journal.push_back(fmt::format("{}{}", name, Find("Curtain/Sheet") ? " covered" : "")); });
  };
  watch(notices.OnStarted(), "started");
  watch(notices.OnBeforeLoadScene(), "before");
  watch(notices.OnMidpointLoadScene(), "midpoint");
  watch(notices.OnAfterLoadScene(), "after");
  watch(notices.OnCompleted(), "completed");

  EXPECT_EQ(scenes_.SceneName(), "");
  Load(Scene::Title);
  // Taking the journal out leaves it empty, so the check of the second change sees that change's
  // entries alone.
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("started", "before", "midpoint", "after", "completed"));

  scenes_.LoadScene(Scene::Home);
  // A third of a second in, the old scene is still the current one, yet its button can no longer
  // be reached.
  StepSeconds(0.33F);
  EXPECT_EQ(scenes_.SceneName(), "Title");
  EXPECT_FALSE(Testing::Robot::PointOf("Start"));
  Finish();
  EXPECT_THAT(journal, ElementsAre("started", "before covered", "midpoint covered", "after covered", "completed"));
  EXPECT_EQ(scenes_.SceneName(), "Home");
  EXPECT_EQ(Find("Start"), nullptr);
}

// A menu's template has thousands of objects, which would take tens of milliseconds to destroy in one frame. A change lets those
// of the scenes that went go behind its curtain, so many a frame, and all of them before it completes.
TEST_F(Scenes, TheTemplatesOfTheScenesThatWentGoAPieceAFrameBehindTheCurtain) {
  Load(Scene::Title);
  // Handles turn empty when their objects are destroyed, so the objects can be counted after they
  // are gone.
  std::vector<Engine::Handle<Engine::SceneObject>> objects;
  std::function<void(Engine::SceneObject&)> note = [&](Engine::SceneObject& object) {
    objects.emplace_back(object);
    for (Engine::SceneObject* child : object.Children()) note(*child);
  };
  for (Engine::SceneObject* child : Engine::Template::Load("Prefabs/Menu/QuestMenu")->Root().Children()) note(*child);
  constexpr int AFrame = ZqLibrary::SceneSystem::SceneSystem::ObjectsLetGoAFrame;
  // With more than two frames' worth of objects, a change that keeps to the limit needs at least
  // three frames to let them go.
  ASSERT_GT(std::ssize(objects), 2 * AFrame);
  const auto gone = [&objects] { return std::ranges::count_if(objects, [](const auto& object) { return !object; }); };

  scenes_.LoadScene(Scene::Home);
  long before = 0;
  // The bound of 600 frames ends the loop if the change hangs, and the check of IsLoading after it
  // then fails.
  for (int frame = 0; frame < 600 && scenes_.IsLoading(); ++frame) {
    Step();
    EXPECT_LE(gone() - before, AFrame) << frame;
    before = gone();
  }
  EXPECT_FALSE(scenes_.IsLoading());
  EXPECT_EQ(gone(), std::ssize(objects));
}

// The view is injected and awake before its presenter is made, and the presenter is disposed
// before the view is destroyed, so a presenter has a living view throughout. The ticket belongs to
// the one scene it was handed to: the title after it has none.
TEST_F(Scenes, PresentersLiveInsideTheLifeOfTheirViews) {
  Get<HandOver>().LoadScene(Scene::InGameSetup, Ticket{7});
  Finish();
  EXPECT_EQ(ContainerOf("Map").Resolve<Ticket>().number, 7);
  Load(Scene::Title);
  EXPECT_THAT(journal, ElementsAre("injected with ticket", "awake", "started", "disposed", "destroyed"));
  EXPECT_FALSE(ContainerOf("Start").Has<Ticket>());
}

// The second load comes while the first still runs. Its ticket must go with it, or the title,
// which is still loading, would receive it.
TEST_F(Scenes, ARefusedLoadHandsNothingOver) {
  Testing::ExpectErrorLog("scene transition error : Home");
  scenes_.LoadScene(Scene::Title);
  Get<HandOver>().LoadScene(Scene::Home, Ticket{});
  Finish();
  EXPECT_FALSE(ContainerOf("Start").Has<Ticket>());
}

// The unknown element makes the load fail. Tapping Start shows that the curtain is open again, and
// the next scene shows that the ticket did not wait for a later load.
TEST_F(Scenes, AFailedLoadOpensTheCurtainOnTheOldSceneAndHandsNothingOver) {
  Testing::ExpectErrorLog("Nonsense");
  Provide("Scenes/Scenario", "<Scene><Nonsense/></Scene>");
  Load(Scene::Title);
  Get<HandOver>().LoadScene(Scene::Scenario, Ticket{});
  Finish();
  EXPECT_EQ(scenes_.SceneName(), "Title");
  robot_.Tap("Start");

  Load(Scene::InGame);
  EXPECT_FALSE(ContainerOf("Hud").Has<Ticket>());
}

// Both views stand in the template, yet the journal stays empty: the failure comes before either
// is even injected.
TEST_F(Scenes, NothingWakesInASceneWhoseInstallerFails) {
  Testing::ExpectErrorLog("SampleInstaller needs one SampleView in its template, which has 2");
  Provide("Scenes/Scenario", "<Scene><SampleInstaller/><SampleView/><SampleView/></Scene>");
  Load(Scene::Scenario);
  EXPECT_THAT(journal, ElementsAre());
}

TEST_F(Scenes, AnAddedSceneInheritsTheObjectsAndServicesOfTheOneBefore) {
  Get<HandOver>().LoadScene(Scene::InGameSetup, Ticket{3});
  Finish();
  // Held weakly, so that the test does not itself keep the container alive and the last check can
  // see it go.
  const std::weak_ptr<Container> setup = ContainerOf("Map").weak_from_this();
  Get<IContainerSceneManager>().SetSceneLoader(*setup.lock());
  // Destroying the context's object disposes the presenter, but the view lives on: "disposed" is
  // still the last entry once the scene is added, with no "destroyed" after it.
  setup.lock()->Resolve<Context>().Object().Destroy();
  scenes_.AddScene(Scene::InGame);
  Finish();

  EXPECT_EQ(scenes_.SceneName(), "InGame");
  EXPECT_EQ(Find("Map")->GetScene(), Find("Hud")->GetScene());
  EXPECT_EQ(ContainerOf("Hud").Resolve<Ticket>().number, 3);
  EXPECT_EQ(journal.back(), "disposed");

  Load(Scene::Title);
  EXPECT_TRUE(setup.expired());
}

// The Home menu carries the sample installer and view, so the journal tells when that menu is made
// and destroyed. The manager belongs to the Home scene, and menus_ must not be used once that
// scene has gone.
class Menus : public Scenes {
 protected:
  Menus() {
    Provide("Prefabs/Menu/HomeMenu", R"(<Menu menu="Home" component="SampleInstaller"><SampleView name="News"/></Menu>)");
    Load(Scene::Home);
    menus_ = &ContainerOf("MenuCamera").Resolve<MenuManager>();
    const auto watch = [this](const Stream<IMenu*>& notice, const char* name) {
      notice.Subscribe(lifetime_,
                       [this, name](IMenu* menu) { notices_.push_back(fmt::format("{} {}", name, menu->GetMenuName())); });
    };
    watch(menus_->OnMenuChangeStart().Select(&TransitionMenu::NextMenu), "start");
    watch(menus_->OnMenuShowStarted(), "showing");
    watch(menus_->OnMenuHideCompleted(), "hidden");
    watch(menus_->OnMenuShowCompleted(), "shown");
    watch(menus_->OnMenuChanged().Select(&TransitionMenu::NextMenu), "changed");
  }

  /// Runs a request to its end, and answers the notices since the last.
  std::vector<std::string> Run(const Stream<>& request) {
    bool isDone = false;
    Lifetime waiting;
    // The last callback marks the request's end. Refused and failed requests end too, without
    // notices, so Run answers an empty list for them.
    request.Subscribe(waiting, [] {}, [&] { isDone = true; });
    EXPECT_TRUE(robot_.StepUntil([&] { return isDone; }));
    return std::exchange(notices_, {});
  }
  static int OrderOf(std::string_view menu) { return Find(menu)->Require<Engine::Canvas>().SortingOrder(); }

  MenuManager* menus_ = nullptr;
  std::vector<std::string> notices_;
};

// A first setting gives just the changed notice, and a return with nothing before it gives none.
// The menu in front has the order 103 and the one behind it 102; after the return the Memory menu
// moves up from 102 to 103, without being announced as showing or shown.
TEST_F(Menus, SwitchAndReturnByTheCloseButton) {
  EXPECT_THAT(Run(menus_->InitialSettingMenu(Menu::Home)), ElementsAre("changed Home"));
  EXPECT_THAT(Run(menus_->ReturnToPreviousMenu()), ElementsAre());
  EXPECT_THAT(Run(menus_->TransitionToMenu(Menu::Memory)),
              ElementsAre("start Memory", "showing Memory", "hidden Home", "shown Memory", "changed Memory"));
  Run(menus_->TransitionToMenu(Menu::Character));
  EXPECT_EQ(OrderOf("MemoryMenu"), 102);
  EXPECT_EQ(OrderOf("CharacterMenu"), 103);

  robot_.Tap("CharacterMenu/Page/Column/Row/BackButton");
  robot_.Wait("メモリー");
  robot_.WaitGone("キャラクター");
  StepSeconds(0.5F);
  EXPECT_THAT(notices_, ElementsAre("start Memory", "hidden Character", "changed Memory"));
  EXPECT_EQ(OrderOf("MemoryMenu"), 103);
}

// Home is shown twice but injected, awakened and started once. It hears 1 and 3, not the 2 meant
// for Memory. Its container reaches the scene's bindings, while Memory's does not see Home's
// presenter.
TEST_F(Menus, EachIsMadeOnceWithAContainerOfItsOwnAndHearsItsParameter) {
  std::vector<int> heard;
  menus_->OnShowStarted(Menu::Home).Subscribe(lifetime_, [&](const MenuParameter& shown) { heard.push_back(*shown.As<int>()); });
  Run(menus_->TransitionToMenu(Menu::Home, 1));
  Run(menus_->TransitionToMenu(Menu::Memory, 2));
  Run(menus_->TransitionToMenu(Menu::Home, 3));
  EXPECT_THAT(heard, ElementsAre(1, 3));
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("injected", "awake", "started"));
  EXPECT_TRUE(ContainerOf("News").Has<IMenuSystem>());
  EXPECT_FALSE(ContainerOf("MemoryMenu").Has<SamplePresenter>());

  // Setting the initial menu anew lets go of the menus made before, so Home's presenter and view
  // end here.
  Run(menus_->InitialSettingMenu(Menu::Memory));
  EXPECT_THAT(journal, ElementsAre("disposed", "destroyed"));
}

TEST_F(Menus, ARequestDuringASwitchOrAReturnIsRefused) {
  Run(menus_->InitialSettingMenu(Menu::Home));
  // Both requests are made up front, while Home is the only menu, but take effect when subscribed
  // to: the return thus finds Memory to go back from in the second round.
  for (const Stream<>& running : {menus_->TransitionToMenu(Menu::Memory), menus_->ReturnToPreviousMenu()}) {
    // The requests come once the change has started.
    notices_.clear();
    running.Subscribe(lifetime_, [] {});
    for (int frame = 0; frame < 30 && notices_.empty(); ++frame) Step();
    ASSERT_FALSE(notices_.empty()) << "the change did not start";
    notices_.clear();
    EXPECT_THAT(Run(menus_->TransitionToMenu(Menu::Character)), ElementsAre());
    EXPECT_THAT(Run(menus_->ReturnToPreviousMenu()), ElementsAre());
    // Lets the running change end, so that the next round starts from a settled menu.
    StepSeconds(1);
  }
  EXPECT_EQ(notices_.back(), "changed Home");
  EXPECT_TRUE(Testing::WasLogged("target: CharacterMenu, now: MemoryMenu "));
}

TEST_F(Menus, LaterSwitchesWorkAfterOneThatFailsOrIsStopped) {
  Testing::ExpectErrorLog("needs one SampleView");
  // Without a SampleView the installer fails, and the menu half made must not stay in the scene.
  Provide("Prefabs/Menu/ShopMenu", R"(<Menu menu="Shop" component="SampleInstaller"/>)");
  Run(menus_->InitialSettingMenu(Menu::Home));
  EXPECT_THAT(Run(menus_->TransitionToMenu(Menu::Shop)), ElementsAre());
  EXPECT_EQ(Find("ShopMenu"), nullptr);
  // A menu without a screen is refused by the call itself, before anything subscribes.
  EXPECT_THAT([this] { (void)menus_->TransitionToMenu(Menu::CycleEvent); }, Testing::FailsWith("CycleEvent has no screen"));

  // Disposing the subscription at once stops this switch. The check after it looks at the last
  // notice alone, as the stopped switch may have left some of its own.
  menus_->TransitionToMenu(Menu::Character).Subscribe(lifetime_, [] {}).Dispose();
  EXPECT_EQ(Run(menus_->TransitionToMenu(Menu::Memory)).back(), "changed Memory");
}

TEST_F(Menus, ASceneChangeEndsARunningSwitch) {
  Run(menus_->InitialSettingMenu(Menu::Home));
  scenes_.LoadScene(Scene::Title);
  // Long enough for the scene change to be under way, but short of the moment Home goes, so the
  // manager still takes the request.
  StepSeconds(0.3F);
  menus_->TransitionToMenu(Menu::Memory).Subscribe(lifetime_, [] { ADD_FAILURE(); });
  Finish();
  EXPECT_EQ(Find("MemoryMenu"), nullptr);
}

}  // namespace
}  // namespace Vorlan::Installation
