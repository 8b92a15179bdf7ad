#include <thread>

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/NotedSprite.h"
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

using Systems = Testing::EngineTest;

TEST_F(Systems, ASceneObjectIsReusedAndItsFailingHookDoesNotEndTheChange) {
  const Engine::Assets::Overlay files(
      [](std::string_view path) { return path == "Scenes/Bare.xml" ? std::optional<std::string>("<Scene/>") : std::nullopt; });
  SceneSystem::SceneSystem scenes;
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

TEST_F(Systems, DownloadedMenusMayBeMissingOrUnwilling) {
  Testing::AllowErrorLog("Missing");
  Testing::MountContent({{"Menus/Plain.xml", R"(<Canvas component="PlainMenu"/>)"},
                         {"Menus/Shy.xml", R"(<Canvas component="PlainMenu" willing="false"/>)"}});
  MenuSystem::MenuSystem menus(Build("<Object/>"), std::make_unique<MenuSystem::MenuContentLoader>("Menus/{0}"));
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
    MenuSystem::MenuSystem menus(Build("<Object/>"), std::make_unique<MenuSystem::MenuContentLoader>("Menus/{0}"));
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
    Engine::TextureCache::WaitForRasters();
    ASSERT_EQ(noted->Threads().size(), 1) << returns;
    EXPECT_NE(noted->Threads().front(), std::this_thread::get_id()) << returns;
    host_.Show();
    EXPECT_EQ(noted->Threads().size(), 1) << returns;
    menus.DeleteAll();
  }
}

/// Makes menus from downloaded templates, and notes the types that it is asked to prepare, with whether a switch ran then.
class NotingLoader final : public MenuSystem::IMenuLoader {
 public:
  Task<MenuSystem::IMenu*> Load(MenuSystem::MenuType type) override { return content_.Load(std::move(type)); }
  Routine Prepare(const MenuSystem::MenuType& type) override {
    prepared.push_back(type + (system && system->InTransition() ? " during a switch" : ""));
    co_return;
  }

  const MenuSystem::MenuSystem* system = nullptr;
  std::vector<std::string> prepared;

 private:
  MenuSystem::MenuContentLoader content_{"Menus/{0}"};
};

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
  EXPECT_TRUE(loader.prepared.empty()) << "not in the frames right after a switch";

  menus.TransitionToMenu("Other").Subscribe(lifetime_, [] {});
  Step(60);
  EXPECT_THAT(loader.prepared, testing::ElementsAre("Quests", "Shop"));
}

}  // namespace
}  // namespace Vorlan::ZqLibrary
