#include <chrono>
#include <thread>

#include "Core/FrameLoop.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/GatedSprite.h"
#include "Support/Screen/NotedSprite.h"
#include "Support/Screen/OwnPictures.h"
#include "Support/Screen/Pictures.h"
#include "ZqLibrary/MenuSystem/Menu.h"
#include "ZqLibrary/MenuSystem/MenuSystem.h"
#include "ZqLibrary/SceneSystem/SceneSystem.h"

namespace Vorlan::ZqLibrary {
namespace {

class BrittleScene final : public SceneSystem::AbstractScene {
 public:
  [[nodiscard]] std::string GetSceneName() const override { return "Bare"; }

  int loads = 0;
  int updates = 0;

 private:
  Routine OnBeforeLoadScene(std::any parameter) override {
    loads += std::any_cast<int>(parameter);
    co_return;
  }
  Routine OnTerminate() override {
    co_await NextFrame();
    Fail("brittle");
  }
  void OnUpdate() override { ++updates; }
};

class PlainMenu final : public MenuSystem::Menu {
  [[nodiscard]] std::string GetMenuName() const override { return "Plain"; }
  [[nodiscard]] bool CanStartShowRoutine() const override { return willing_; }

  Engine::Field<bool> willing_{this, "willing", true};
};

VORLAN_COMPONENT(PlainMenu);

/// Comes in from nothing: its entrance's first frame hides its page, which its showing brings in at once.
class Entrance final : public MenuSystem::ITransitionSystem {
 public:
  explicit Entrance(Engine::SceneObject& page) : page_(page) {}

  void SetEnterFirstFrame() override { page_->SetActive(false); }
  void SetEnterEndFrame() override { page_->SetActive(true); }
  Routine ShowTransition() override {
    page_->SetActive(true);
    co_await NextFrame();
  }
  Routine HideTransition() override { co_await NextFrame(); }

 private:
  Engine::Handle<Engine::SceneObject> page_;
};

class EnteringMenu final : public MenuSystem::Menu {
  [[nodiscard]] std::string GetMenuName() const override { return "Entering"; }
  void OnAwake() override { SetTransitionSystem(std::make_unique<Entrance>(*Object().Find("Page"))); }
};

VORLAN_COMPONENT(EnteringMenu);

using Systems = Testing::EngineTest;

TEST_F(Systems, ASceneObjectIsReusedAndItsFailingHookDoesNotEndTheChange) {
  const Engine::Assets::Overlay files(
      [](std::string_view path) { return path == "Scenes/Bare.xml" ? std::optional<std::string>("<Scene/>") : std::nullopt; });
  SceneSystem::SceneSystem scenes{Engine::Stage::Current()};
  scenes.LoadScene<BrittleScene>(1);
  Step(3);
  const auto& scene = dynamic_cast<BrittleScene&>(*scenes.CurrentScene());
  const int updates = scene.updates;
  EXPECT_GT(updates, 0);

  Testing::ExpectErrorLog("brittle");
  scenes.LoadScene<BrittleScene>(10);
  ASSERT_TRUE(robot_.StepUntil([&] { return !scenes.IsLoading(); }));
  EXPECT_EQ(scene.loads, 11);
  EXPECT_EQ(scene.updates, updates);
}

/// Shows the picture that it is given on a canvas.
template <char Name>
class PicturedScene final : public SceneSystem::AbstractScene {
 public:
  [[nodiscard]] std::string GetSceneName() const override { return std::string(1, Name); }

 private:
  Routine OnBeforeLoadScene(std::any parameter) override {
    picture_ = std::any_cast<Engine::SpritePtr>(parameter);
    co_return;
  }
  Routine OnAfterLoadScene() override {
    Engine::Stage::Current().FindComponents<Engine::Image>().back()->SetSprite(picture_);
    co_return;
  }

  Engine::SpritePtr picture_;
};

/// Notes how often it opened.
class NotingCurtain final : public SceneSystem::ISceneTransitionSystem {
 public:
  Routine StartTransition() override { co_return; }
  Routine FinishTransition() override {
    ++opened;
    co_return;
  }

  int opened = 0;
};

/// Scenes "A" and "B" of one picture each, which a scene system changes behind a curtain that notes how often it opened.
struct CurtainedScenes {
  CurtainedScenes() { scenes.SetTransitionSystem(&curtain); }

  const Engine::Assets::Overlay files{[](std::string_view path) {
    return path == "Scenes/A.xml" || path == "Scenes/B.xml"
               ? std::optional<std::string>("<Scene><Canvas><Image size='100 100'/></Canvas></Scene>")
               : std::nullopt;
  }};
  NotingCurtain curtain;
  SceneSystem::SceneSystem scenes{Engine::Stage::Current()};
};

/// Over a window that has drawn a frame, brings scene "A" in and waits until it is there.
void BringInTheFirst(CurtainedScenes& pictured, Engine::Host& host, Testing::Robot& robot) {
  host.Show();
  pictured.scenes.LoadScene<PicturedScene<'A'>>(Engine::SpritePtr());
  ASSERT_TRUE(robot.StepUntil([&] { return !pictured.scenes.IsLoading(); }));
}

// A change completes, and its curtain opens, once the new scene's pictures, begun aside when the window first draws it, are
// made; or once it has waited long enough for one that is slow to come. So does one that adds a scene, which has no curtain
// but may lie under a loading screen.
TEST_F(Systems, AChangeWaitsForTheNewScenesPicturesButNotForEver) {
  CurtainedScenes pictured;
  ASSERT_NO_FATAL_FAILURE(BringInTheFirst(pictured, host_, robot_));
  auto& [files, curtain, scenes] = pictured;
  const auto frame = [this] {
    host_.Step();
    host_.Show();
  };
  struct Case {
    const char* what;
    bool comes;
    bool adds;
  };
  for (const auto& [what, comes, adds] :
       {Case{"a picture that comes", true, false}, {"one that never comes", false, false}, {"a scene added", true, true}}) {
    SCOPED_TRACE(what);
    const auto gated = std::make_shared<Testing::GatedSprite>();
    const int opened = curtain.opened;
    if (adds) {
      scenes.AddScene<PicturedScene<'B'>>(Engine::SpritePtr(gated));
    } else {
      scenes.LoadScene<PicturedScene<'A'>>(Engine::SpritePtr(gated));
    }
    // The scene is read aside, so on a busy machine it may take the wall's time rather than a count of frames to be drawn.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         !Testing::Pictures::IsMaking(*gated) && std::chrono::steady_clock::now() < until;) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Testing::Pictures::IsMaking(*gated));
    for (int frames = 0; frames < 10; ++frames) frame();
    EXPECT_TRUE(scenes.IsLoading()) << "It completed before the picture was made.";
    EXPECT_EQ(curtain.opened, opened);
    if (comes) {
      gated->Open();
      Engine::RasterJobs::WaitUntilIdle();
      frame();
    } else {
      // Undrawn: once the curtain is open, a frame that shows the picture would wait for it after the window's longest hold.
      for (int frames = 0; frames < 60 * SceneSystem::SceneSystem::MostPictureWait; ++frames) host_.Step();
      EXPECT_FALSE(gated->IsMade());
      gated->Open();
      Engine::RasterJobs::WaitUntilIdle();
    }
    // Then the heap's free pages are given back on a worker, behind the curtain still.
    for (int frames = 0; frames < 2 && curtain.opened == opened; ++frames) {
      FrameLoop::Current().WaitForBackground();
      frame();
    }
    EXPECT_EQ(curtain.opened, adds ? opened : opened + 1);
    frame();
    EXPECT_FALSE(scenes.IsLoading()) << "It waited for ever.";
  }
}

// The new scene's own pictures alone hold the change: those being made aside for anything else, such as a view readied behind
// the screen, one after another as it readies them, whose pixels come only once they are let, are still being made as the
// curtain opens.
TEST_F(Systems, AChangeWaitsForNoPictureBesideTheNewScenes) {
  CurtainedScenes pictured;
  ASSERT_NO_FATAL_FAILURE(BringInTheFirst(pictured, host_, robot_));
  auto& [files, curtain, scenes] = pictured;
  Testing::GatedMeanwhile elsewhere(nullptr);
  ASSERT_TRUE(elsewhere.IsRasterising());
  bool isLoaded = false;
  Lifetime watching;
  scenes.OnAfterLoadScene().Subscribe(watching, [&] { isLoaded = true; });
  scenes.LoadScene<PicturedScene<'A'>>(Engine::SpritePtr());
  // The scene is read aside, which on a busy machine takes the wall's time rather than a count of frames; what follows its load
  // is counted in frames, each of which finds the work that it gave the workers done.
  int framesLoaded = 0;
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
       scenes.IsLoading() && std::chrono::steady_clock::now() < until;) {
    FrameLoop::Current().WaitForBackground();
    host_.Step();
    host_.Show();
    elsewhere.Step();
    if (isLoaded) ++framesLoaded;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(scenes.IsLoading());
  EXPECT_LT(framesLoaded, 60 * SceneSystem::SceneSystem::MostPictureWait / 2)
      << "the change waited for a picture beside the new scene's";
  EXPECT_EQ(curtain.opened, 1);
  EXPECT_TRUE(elsewhere.IsRasterising());
  elsewhere.Open();
  Engine::RasterJobs::WaitUntilIdle();
}

// What the scene that went drew and the new one does not, such as a picture that the game still holds by its name, goes as the
// new one is first drawn behind the curtain, rather than once idle; what both draw stays.
TEST_F(Systems, AChangeLetsGoOfThePicturesThatTheNewSceneDoesNotDraw) {
  CurtainedScenes pictured;
  ASSERT_NO_FATAL_FAILURE(BringInTheFirst(pictured, host_, robot_));
  auto& scenes = pictured.scenes;
  const auto change = [&](const std::shared_ptr<Testing::NotedSprite>& picture) {
    scenes.LoadScene<PicturedScene<'A'>>(Engine::SpritePtr(picture));
    // Read aside, so on a busy machine it takes the wall's time rather than a count of frames.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         scenes.IsLoading() && std::chrono::steady_clock::now() < until;) {
      FrameLoop::Current().WaitForBackground();
      Engine::RasterJobs::WaitUntilIdle();
      host_.Step();
      host_.Show();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(scenes.IsLoading());
  };
  const auto shown = std::make_shared<Testing::NotedSprite>();
  change(shown);
  change(shown);
  EXPECT_EQ(shown->Threads().size(), 1) << "the new scene draws it too";
  change(std::make_shared<Testing::NotedSprite>());
  change(shown);
  EXPECT_EQ(shown->Threads().size(), 2) << "it stayed while the other scene showed";
}

// As the splash has the title's backdrop made while it plays: the change that brings it in does not wait for the picture, and
// the one to the title waits for it, behind the curtain, before the title starts and looks for it.
TEST_F(Systems, PicturesMadeForALaterSceneHoldTheChangeToItBeforeItLoadsButNotForEver) {
  CurtainedScenes pictured;
  host_.Show();
  auto& [files, curtain, scenes] = pictured;
  const auto frame = [this] {
    FrameLoop::Current().WaitForBackground();
    host_.Step();
    host_.Show();
  };
  std::shared_ptr<Testing::GatedSprite> gated;
  int loads = 0;
  bool isMadeAtLoad = false;
  Lifetime watching;
  scenes.OnAfterLoadScene().Subscribe(watching, [&] {
    ++loads;
    isMadeAtLoad = !Testing::Pictures::IsMaking(*gated);
  });
  for (const bool comes : {true, false}) {
    SCOPED_TRACE(comes ? "a picture that comes" : "one that never comes");
    gated = std::make_shared<Testing::GatedSprite>();
    // Readied by the scene that will go, where its image would show it.
    scenes.LoadScene<PicturedScene<'A'>>(Engine::SpritePtr());
    for (int frames = 0; frames < 3 && loads == 0; ++frames) frame();
    Engine::PicturesAhead later(Engine::Stage::Current(), {.urgency = Engine::Urgency::Later});
    later.Ready([&] { Engine::Stage::Current().FindComponents<Engine::Image>().back()->Prefetch(gated); });
    for (int frames = 0; frames < 10 && scenes.IsLoading(); ++frames) frame();
    ASSERT_FALSE(scenes.IsLoading()) << "It waited for a picture made for a later scene.";
    ASSERT_TRUE(Testing::Pictures::IsMaking(*gated));

    loads = 0;
    scenes.LoadScene<PicturedScene<'A'>>(Engine::SpritePtr());
    for (int frames = 0; frames < 10; ++frames) frame();
    EXPECT_EQ(loads, 0) << "It loaded the scene before the picture made for it.";
    if (comes) {
      gated->Open();
      Engine::RasterJobs::WaitUntilIdle();
      for (int frames = 0; frames < 3 && loads == 0; ++frames) frame();
      EXPECT_EQ(loads, 1);
      EXPECT_TRUE(isMadeAtLoad);
    } else {
      for (int frames = 0; frames < 60 * SceneSystem::SceneSystem::MostPictureWait && loads == 0; ++frames) frame();
      EXPECT_EQ(loads, 1) << "It waited for ever.";
      EXPECT_FALSE(isMadeAtLoad);
      gated->Open();
      Engine::RasterJobs::WaitUntilIdle();
    }
    for (int frames = 0; frames < 60 && scenes.IsLoading(); ++frames) frame();
    EXPECT_FALSE(scenes.IsLoading());
    loads = 0;
  }
}

TEST_F(Systems, DownloadedMenusMayBeMissingOrUnwilling) {
  Testing::AllowErrorLog("Missing");
  Testing::MountContent({{"Menus/Plain.xml", R"(<Canvas component="PlainMenu"/>)"},
                         {"Menus/Shy.xml", R"(<Canvas component="PlainMenu" willing="false"/>)"}});
  MenuSystem::MenuSystem menus(Build("<Object/>"), std::make_unique<MenuSystem::MenuContentLoader>(
                                                       Engine::Stage::Current(), Engine::ContentSystem::Current(), "Menus/{0}"));
  for (const char* type : {"Missing", "Shy", "Plain"}) {
    EXPECT_FALSE(menus.IsShowMenu()) << type;
    menus.TransitionToMenu(type).Subscribe(lifetime_, [] {});
    ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
  }
  EXPECT_FALSE(menus.IsActive("Shy"));
  EXPECT_TRUE(menus.IsActive("Plain"));
  EXPECT_EQ(menus.GetFrontMenu(), menus.GetMenu("Plain"));
}

/// A menu that comes back, by a switch or a return, has its pictures made on a worker while the menu before it leaves, so its
/// first frame finds them made.
TEST_F(Systems, AMenuThatComesBackHasItsPicturesMadeAsideWhileTheOneBeforeItLeaves) {
  Testing::MountContent(
      {{"Menus/Plain.xml", R"(<Canvas component="PlainMenu"/>)"},
       {"Menus/Pictured.xml", R"(<Canvas component="PlainMenu"><Image name="Backdrop" anchor="fill"/></Canvas>)"}});
  for (const bool returns : {false, true}) {
    host_.Show();  // The offscreen window, whose textures the pictures go to.
    MenuSystem::MenuSystem menus(
        Build("<Object/>"),
        std::make_unique<MenuSystem::MenuContentLoader>(Engine::Stage::Current(), Engine::ContentSystem::Current(), "Menus/{0}"));
    const auto go = [&](Stream<> change) {
      change.Subscribe(lifetime_, [] {});
      ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
    };
    go(menus.TransitionToMenu("Pictured"));
    go(menus.TransitionToMenu("Plain"));
    const auto noted = std::make_shared<Testing::NotedSprite>();
    menus.GetMenu("Pictured")->Canvas().Object().GetComponentInChildren<Engine::Image>()->SetSprite(noted);
    host_.Show();
    EXPECT_TRUE(noted->Threads().empty()) << returns;

    go(returns ? menus.ReturnToPreviousMenu() : menus.TransitionToMenu("Pictured"));
    Engine::RasterJobs::WaitUntilIdle();
    ASSERT_EQ(noted->Threads().size(), 1) << returns;
    EXPECT_NE(noted->Threads().front(), std::this_thread::get_id()) << returns;
    host_.Show();
    EXPECT_EQ(noted->Threads().size(), 1) << returns;
    menus.DeleteAll();
  }
}

/// Makes menus from downloaded templates, and notes the types that it is asked to prepare, with whether a switch ran then. It
/// notes the frame in which the last menu was made.
class NotingLoader final : public MenuSystem::IMenuLoader {
 public:
  Task<MenuSystem::IMenu*> Load(MenuSystem::MenuType type) override {
    MenuSystem::IMenu* menu = co_await (builtIn ? builtIn->Load(std::move(type)) : content_.Load(std::move(type)));
    made = FrameLoop::Current().FrameCount();
    co_return menu;
  }
  Routine Prepare(const MenuSystem::MenuType& type, int /*objectsAFrame*/) override {
    prepared.push_back(type + (system && system->InTransition() ? " during a switch" : ""));
    co_return;
  }

  const MenuSystem::MenuSystem* system = nullptr;
  std::vector<std::string> prepared;
  std::int64_t made = -1;
  /// Makes the menus instead, within the frame.
  std::optional<MenuSystem::MenuResourceLoader> builtIn;

 private:
  MenuSystem::MenuContentLoader content_{Engine::Stage::Current(), Engine::ContentSystem::Current(), "Menus/{0}"};
};

/// Read ahead, a menu is prepared between switches, and only if not yet made.
TEST_F(Systems, MenusReadAheadArePreparedOnlyWhileNoSwitchRunsAndOnlyIfNotYetMade) {
  Testing::MountContent(
      {{"Menus/Plain.xml", R"(<Canvas component="PlainMenu"/>)"}, {"Menus/Other.xml", R"(<Canvas component="PlainMenu"/>)"}});
  auto owned = std::make_unique<NotingLoader>();
  NotingLoader& loader = *owned;
  MenuSystem::MenuSystem menus(Build("<Object/>"), std::move(owned));
  loader.system = &menus;
  menus.TransitionToMenu("Plain").Subscribe(lifetime_, [] {});
  menus.ReadAhead({"Plain", "Quests", "Shop"});
  ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
  Step(2);
  EXPECT_THAT(loader.prepared, testing::IsEmpty()) << "nothing read ahead in the frames right after a switch";

  menus.TransitionToMenu("Other").Subscribe(lifetime_, [] {});
  Step(60);
  EXPECT_THAT(loader.prepared, testing::ElementsAre("Quests", "Shop"));
}

/// Makes menus within the frame, each with `picture` in all its images, as its presenters would fill them once it shows.
class PicturingLoader final : public MenuSystem::IMenuLoader {
 public:
  Task<MenuSystem::IMenu*> Load(MenuSystem::MenuType type) override {
    MenuSystem::IMenu* menu = co_await builtIn_.Load(std::move(type));
    for (auto* image : menu->Canvas().Object().GetComponentsInChildren<Engine::Image>()) image->SetSprite(picture);
    co_return menu;
  }
  Routine Prepare(const MenuSystem::MenuType& type, int objectsAFrame) override { return builtIn_.Prepare(type, objectsAFrame); }

  Engine::SpritePtr picture;

 private:
  MenuSystem::MenuResourceLoader builtIn_{Engine::Stage::Current(), "Menus/{0}"};
};

/// A menu that a switch makes is posed where its entrance begins before the frame that makes it is drawn. Drawn at rest, it
/// showed for that frame over the menu still to leave, and the frame waited for its pictures.
TEST_F(Systems, AMenuMadeForASwitchDrawsNothingOfItselfBeforeItsEntrance) {
  const Engine::Assets::Overlay files([](std::string_view path) {
    return path == "Menus/Entering.xml"
               ? std::optional<std::string>(
                     R"(<Canvas component="EnteringMenu"><Object name="Page" anchor="fill"><Image anchor="fill"/></Object></Canvas>)")
               : std::nullopt;
  });
  host_.Show();
  const auto gated = std::make_shared<Testing::GatedSprite>();
  auto owned = std::make_unique<PicturingLoader>();
  owned->picture = gated;
  MenuSystem::MenuSystem menus(Build("<Object/>"), std::move(owned));

  menus.TransitionToMenu("Entering").Subscribe(lifetime_, [] {});
  ASSERT_NE(menus.GetMenu("Entering"), nullptr) << "made in the frame of the tap";
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame());
  gated->Open();
  Engine::RasterJobs::WaitUntilIdle();
  ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
  menus.DeleteAll();
}

/// A menu not yet made is made within the frame of the request, and its change and its showing start in that frame too.
TEST_F(Systems, AMenuOpenedBeforeItIsMadeStartsShowingInTheFrameOfTheRequest) {
  const Engine::Assets::Overlay files([](std::string_view path) {
    return path.starts_with("Menus/") ? std::optional<std::string>(R"(<Canvas component="PlainMenu"/>)") : std::nullopt;
  });
  auto owned = std::make_unique<NotingLoader>();
  NotingLoader& loader = *owned;
  loader.builtIn.emplace(Engine::Stage::Current(), "Menus/{0}");
  MenuSystem::MenuSystem menus(Build("<Object/>"), std::move(owned));
  std::vector<std::string> heard;
  menus.OnMenuChangeStart().Subscribe(lifetime_, [&](const MenuSystem::TransitionMenu&) { heard.push_back("change start"); });
  menus.OnMenuShowStarted().Subscribe(lifetime_, [&](MenuSystem::IMenu*) { heard.push_back("show started"); });

  for (const char* type : {"Plain", "Other"}) {
    heard.clear();
    const std::int64_t asked = FrameLoop::Current().FrameCount();
    menus.TransitionToMenu(type).Subscribe(lifetime_, [] {});
    EXPECT_EQ(loader.made, asked) << type;
    EXPECT_THAT(heard, testing::ElementsAre("change start", "show started")) << type;
    ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
  }
  menus.DeleteAll();
}

/// A switch asked for while a return hides its menu is refused, as during any other change: taken, its menu would show
/// beneath the one that the return then shows above it.
TEST_F(Systems, ASwitchDuringAReturnIsRefused) {
  const Engine::Assets::Overlay files([](std::string_view path) {
    return path.starts_with("Menus/") ? std::optional<std::string>(R"(<Canvas component="PlainMenu"/>)") : std::nullopt;
  });
  MenuSystem::MenuSystem menus(Build("<Object/>"),
                               std::make_unique<MenuSystem::MenuResourceLoader>(Engine::Stage::Current(), "Menus/{0}"));
  for (const char* type : {"A", "B"}) {
    menus.TransitionToMenu(type).Subscribe(lifetime_, [] {});
    ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
  }
  menus.ReturnToPreviousMenu().Subscribe(lifetime_, [] {});
  bool isAnswered = false;
  menus.TransitionToMenu("C").Subscribe(lifetime_, [&] { isAnswered = true; });
  EXPECT_TRUE(isAnswered);
  EXPECT_TRUE(Testing::WasLogged("target: C, now:  "));
  ASSERT_TRUE(robot_.StepUntil([&] { return !menus.InTransition(); }));
  EXPECT_EQ(menus.GetMenu("C"), nullptr);
  EXPECT_TRUE(menus.IsActive("A"));
  EXPECT_FALSE(menus.IsActive("B"));
  menus.DeleteAll();
}

}  // namespace
}  // namespace Vorlan::ZqLibrary
