#pragma once

#include <string>

#include "App/Scene.h"
#include "ZqLibrary/SceneSystem/Scene.h"

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::App::SceneManager {

/// The base of the game's scene descriptors, for the scenes of one stage, whose frame loop their hooks wait on. Leaving a scene
/// empties the sprite and template caches of its resource category.
class AbstractScene : public ZqLibrary::SceneSystem::AbstractScene {
 public:
  explicit AbstractScene(Engine::Stage& stage) : stage_(stage) {}

  [[nodiscard]] virtual int ResourceCategoryID() const = 0;

 protected:
  Routine OnAfterLoadScene() override;
  Routine OnTerminate() override;
  /// One event, in the next frame.
  [[nodiscard]] Stream<> AFrame() const;

  Engine::Stage& stage_;
};

/// Describes the scene "Scenes/<name of Value>".
template <Scene Value>
class NamedScene : public AbstractScene {
 public:
  using AbstractScene::AbstractScene;

  [[nodiscard]] std::string GetSceneName() const final { return EnumName(Value); }
  [[nodiscard]] int ResourceCategoryID() const final { return 0; }
};

using TitleScene = NamedScene<Scene::Title>;
using HomeScene = NamedScene<Scene::Home>;
using SelectStageScene = NamedScene<Scene::SelectStage>;
using InGameScene = NamedScene<Scene::InGame>;
/// A story. Its first page, with a background that the content brings, is set some frames after the scene has loaded: the
/// change waits for it, and then for its pictures to be made, so that the curtain opens on a page whose frames wait for none.
class ScenarioScene final : public NamedScene<Scene::Scenario> {
 public:
  using NamedScene::NamedScene;

  /// The longest it waits, in seconds, for a story that is slow to come or that nothing plays.
  static constexpr float MostFirstPageWait = 2;
  /// The longest it then waits, in seconds, for the first page's pictures: a background of the whole screen takes the workers
  /// up to a second, longer than a change of scenes waits for the pictures of a scene. It is wide, as frames behind the curtain
  /// that nothing paces pass their seconds far faster than the wall's.
  static constexpr float MostFirstPicturesWait = 5;

 private:
  Routine OnAfterLoadScene() override;
};
using SplashScene = NamedScene<Scene::Splash>;
using VorlanStrondScene = NamedScene<Scene::VorlanStrond>;
using TutorialSummaryScene = NamedScene<Scene::TutorialSummary>;

/// It keeps what it has loaded in the caches, for the battle.
class InGameSetupScene final : public NamedScene<Scene::InGameSetup> {
 public:
  using NamedScene::NamedScene;

 private:
  Routine OnTerminate() override;
};

}  // namespace Vorlan::App::SceneManager
