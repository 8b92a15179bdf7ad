#include "App/Context/Context.h"
#include "App/SceneManager/HandOver.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/Tutorial/VorlanStrond/UseCase/IVorlanStrondService.h"
#include "Engine/Ui/Image.h"
#include "Presentation/TakeOver/Presenter/ModalTakeOver.h"
#include "Presentation/Title/View/Title.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using App::Scene;
using App::Context::Context;
using App::SceneManager::HandOver;
using App::SceneManager::ISceneSystem;
using Domain::SceneDTO::ToHomeDTO;

/// The game's own scenes, with their own installers, as they are built from the shipped content.
class SceneInstallers : public Testing::GameTest {
 protected:
  void Finish() {
    ASSERT_TRUE(robot_.StepUntil([this] { return !scenes_.IsLoading(); }));
  }
  void Load(Scene scene) {
    scenes_.LoadScene(scene);
    Finish();
  }
  /// The container of the scene now shown.
  static Container& SceneContainer() {
    for (Engine::SceneObject* root : Engine::Stage::Current().ActiveScene().Roots()) {
      if (Container* container = Context::ContainerOf(*root)) return *container;
    }
    throw std::logic_error("the scene has no container");
  }

  ISceneSystem& scenes_ = Get<ISceneSystem>();
};

TEST_F(SceneInstallers, EveryBindingOfEachSceneResolves) {
  for (const auto& [scene, name] :
       {std::pair{Scene::Splash, "Splash"}, {Scene::Title, "Title"}, {Scene::Home, "Home"}, {Scene::Scenario, "Scenario"}}) {
    SCOPED_TRACE(name);
    Load(scene);
    ASSERT_EQ(scenes_.SceneName(), name);
    EXPECT_NO_THROW(SceneContainer().Verify());
  }
}

// The splash makes the title's backdrop ahead; a title that comes before it is made shows at once without it, and fades it in.
TEST_F(SceneInstallers, TheTitleDoesNotWaitForItsBackdropButFadesItInOnceMade) {
  host_.Show();  // The window, which makes pictures aside.
  Load(Scene::Title);
  auto& backdrop = *Engine::Stage::Current().Find("TitleCanvas/StartButton")->GetComponentInChildren<Engine::Image>();
  const Engine::SpritePtr built = Engine::Assets::FindSprite("Sprites/Backdrops/Title");
  EXPECT_TRUE(backdrop.GetSprite() == nullptr || backdrop.Alpha() < 1) << "It did not wait for the backdrop.";
  StepSeconds(Presentation::Title::View::Title::BackdropFadeSeconds + 0.1F);
  EXPECT_EQ(backdrop.GetSprite(), built);
  EXPECT_FLOAT_EQ(backdrop.Alpha(), 1);
}

TEST_F(SceneInstallers, HomeHasExactlyOneHandOverRecord) {
  Load(Scene::Home);
  EXPECT_EQ(SceneContainer().Resolve<ToHomeDTO>(), ToHomeDTO{}) << "reached without a hand-over";

  const ToHomeDTO from{
      .QuestType = static_cast<Domain::Master::Model::QuestType>(9), .ChapterID = 3, .QuestID = 2, .IsScenarioBook = true};
  Get<HandOver>().LoadScene(Scene::Home, from);
  Finish();
  EXPECT_EQ(SceneContainer().Resolve<ToHomeDTO>(), from) << "the one handed over, not a second";
}

// The title and home scenes serve the take-over with their own service and presenter, which end with the scene.
TEST_F(SceneInstallers, TheTitleAndHomeServeTheTakeOverThemselves) {
  using Domain::TakeOver::UseCase::ITakeOverService;
  for (const Scene scene : {Scene::Title, Scene::Home}) {
    SCOPED_TRACE(static_cast<int>(scene));
    Load(scene);
    EXPECT_NE(&SceneContainer().Resolve<ITakeOverService>(), &Get<ITakeOverService>());
    EXPECT_FALSE(game_.Project().Has<Presentation::TakeOver::Presenter::ModalTakeOver>())
        << "the game keeps a presenter of its own";
  }
}

// So does the hero selection with its own service.
TEST_F(SceneInstallers, TheHeroSelectionServesItselfToo) {
  using Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondService;
  Load(Scene::VorlanStrond);
  EXPECT_NE(&SceneContainer().Resolve<IVorlanStrondService>(), &Get<IVorlanStrondService>());
}

}  // namespace
}  // namespace Vorlan::Installation
