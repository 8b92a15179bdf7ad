#pragma once

#include <memory>
#include <string>

#include "App/Scenario/AdventureManager.h"
#include "App/Scenario/ScenarioPorts.h"
#include "App/SceneManager/ContainerSceneManager.h"
#include "Config/Global.h"
#include "Core/DateTime.h"
#include "Core/FrameLoop.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Device/RewardedAd.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Label.h"
#include "ZqLibrary/Movie/VideoClipPlayers.h"
#include "ZqLibrary/SequentialExecutor/SequentialExecutor.h"

/// Development scenes that each try one service on its own: a developer opens one, presses its buttons and reads what it says.
namespace Vorlan::Debug::CheckScenes {

/// Loads into the image the sprite that a content path names: the atlas at the whole path, and in it the sprite named by the
/// part after the last '/', at its own size.
void LoadSpriteByPath(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& path, Engine::Image& image);

/// Drives the rewarded-advert service by hand and writes what it reports into its log, the newest line on top.
class RewardAdTest final : public Engine::Component {
 public:
  static constexpr const char* PlaceholderUnitId = "広告枠ID";

  void Construct(const IClock& clock) { clock_ = &clock; }

 private:
  void Start() override;
  void OnDestroy() override;
  void Write(const std::string& line);
  /// Also into the engine's log, failures as errors.
  void Report(const std::string& line, bool isFailure = false);

  Engine::Ref<Engine::RewardedAd> rewardUtility_{this, "rewardUtility"};
  Engine::Ref<Engine::Button> loadButton_{this, "loadButton"};
  Engine::Ref<Engine::Button> showButton_{this, "showButton"};
  Engine::Ref<Engine::Button> forceButton_{this, "forceButton"};
  Engine::Ref<Engine::Label> logText_{this, "logText"};
  const IClock* clock_ = nullptr;
};

/// Loads a sprite or an object template of the downloadable content by the path typed in, and can point every later content
/// request at another content version.
class AssetLoadTest final : public Engine::Component {
 public:
  static constexpr const char* DefaultPath = "Sprites/01_character/Strond/UnitMainView/Unit_MainView_1048003201";
  static constexpr int ReplacementVersion = 100001;

  void Construct(const Config::Global& config, Engine::ContentSystem& content) {
    config_ = &config;
    content_ = &content;
  }

 private:
  void Awake() override;
  void LoadSprite();
  void LoadTemplate();
  void ReplaceUrl();

  Engine::Ref<Engine::SceneObject> templateParentObject_{this, "templateParentObject"};
  Engine::Ref<Engine::Image> image_{this, "image"};
  Engine::Ref<Engine::Label> urlText_{this, "urlText"};
  Engine::Ref<Engine::InputField> inputField_{this, "inputField"};
  Engine::Ref<Engine::Button> spriteLoadButton_{this, "spriteLoadButton"};
  Engine::Ref<Engine::Button> templateLoadButton_{this, "templateLoadButton"};
  Engine::Ref<Engine::Button> replaceUrlButton_{this, "replaceUrlButton"};
  const Config::Global* config_ = nullptr;
  Engine::ContentSystem* content_ = nullptr;
};

/// Prepares two built-in films and plays them one after the other, writing each step into its log. Its executor tells of the end
/// of its first run alone.
class MovieTest final : public Engine::Component {
 public:
  static constexpr const char* Movie0052 = "TestMovies/movie_005_2";
  static constexpr const char* Movie0053 = "TestMovies/movie_005_3";

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Play();
  void Write(const std::string& line);

  Engine::Ref<Engine::Image> rawImage_{this, "rawImage"};
  Engine::Ref<Engine::Button> playButton_{this, "playButton"};
  Engine::Ref<Engine::Label> logText_{this, "logText"};
  ZqLibrary::Movie::MovieLoaderPtr movie0052_ = std::make_shared<ZqLibrary::Movie::MovieResourceLoader>(Movie0052);
  ZqLibrary::Movie::MovieLoaderPtr movie0053_ = std::make_shared<ZqLibrary::Movie::MovieResourceLoader>(Movie0053);
  ZqLibrary::SequentialExecutor::SequentialExecutor sequentialExecutor_;
  std::unique_ptr<ZqLibrary::Movie::IMoviePlayer> moviePlayer_;
};

/// Shows and hides the test scene's own loading sign.
class DummyLoading final : public App::Scenario::ILoading {
 public:
  explicit DummyLoading(Engine::SceneObject& loadingObject) : loadingObject_(loadingObject) {}
  void Show() override;
  void Hide() override;

 private:
  Engine::Handle<Engine::SceneObject> loadingObject_;
};

/// Logs a story's error and, since the test scene has no modals, counts it as read a second later.
class DummyErrorMessage final : public App::Scenario::IErrorMessage {
 public:
  explicit DummyErrorMessage(const FrameLoop& loop) : loop_(loop) {}

  void Show(const std::string& title, const std::string& message) override;
  [[nodiscard]] Stream<> OnClose() const override { return closed_; }

 private:
  const FrameLoop& loop_;
  Lifetime lifetime_;
  Subject<> closed_;
};

/// Full volumes and no music: the test scene plays none of its own.
class DummySoundPlayer final : public App::Scenario::ISoundPlayer {
 public:
  [[nodiscard]] float BgmVolume() const override { return 1; }
  [[nodiscard]] float SeVolume() const override { return 1; }
  [[nodiscard]] float AmbienceVolume() const override { return 1; }
  [[nodiscard]] float VoiceVolume() const override { return 1; }
  [[nodiscard]] std::string GetPlayingBgmName() const override { return {}; }
  void PlayBgm(const std::string&) override {}
  void StopBgm() override {}
};

/// Opens scenes by their names alone. The story is laid over the test scene, whose story player must outlive it; any other scene
/// replaces what is shown.
class DummySceneTransition final : public App::Scenario::ISceneTransition {
 public:
  explicit DummySceneTransition(App::SceneManager::ContainerSceneManager& scenes) : scenes_(scenes) {}
  [[nodiscard]] bool IsTransitioning() const override { return isTransitioning_; }
  void LoadScene(const std::string& sceneName, const std::any& parameter) override;

 private:
  App::SceneManager::ContainerSceneManager& scenes_;
  bool isTransitioning_ = false;
};

/// Plays the story typed in with a story player of its own and then opens itself afresh.
class ScenarioTest final : public Engine::Component {
 public:
  static constexpr const char* DefaultLabel = "sample_scenario_1";
  static constexpr const char* SceneName = "ScenarioTest";

  void Construct(App::SceneManager::ContainerSceneManager& scenes) { scenes_ = &scenes; }
  /// The list to choose a story from, which this scene leaves empty.
  [[nodiscard]] static std::vector<std::string> GetScenarioList() { return {}; }

 private:
  void Awake() override;
  void StartStory();

  Engine::Ref<Engine::SceneObject> loadingObject_{this, "loadingObject"};
  Engine::Ref<Engine::Button> startButton_{this, "startButton"};
  Engine::Ref<Engine::InputField> inputField_{this, "inputField"};
  App::SceneManager::ContainerSceneManager* scenes_ = nullptr;
  std::unique_ptr<DummyLoading> loading_;
  std::unique_ptr<DummyErrorMessage> errorMessage_;
  DummySoundPlayer soundPlayer_;
  std::unique_ptr<DummySceneTransition> transition_;
  std::unique_ptr<App::Scenario::AdventureManager> adventure_;
};

}  // namespace Vorlan::Debug::CheckScenes
