#pragma once

#include <any>
#include <deque>
#include <memory>
#include <string>

namespace Vorlan::App::Scenario {

enum class ScenarioType { BeforeStory = 1, AfterStory };
enum class ScenarioPlayTiming { Start = 1, End };

/// The names of the scenes that a story can lead to.
namespace Const {
inline constexpr char HomeSceneName[] = "Home";
inline constexpr char InGameSceneName[] = "InGame";
inline constexpr char ScenarioSceneName[] = "Scenario";
}  // namespace Const

/// One story scene to play. The summary is shown when the player asks to skip it.
struct ScenarioParameter {
  Scenario::ScenarioType ScenarioType{};
  std::string ScenarioLabel;
  std::string SummaryText;

  bool operator==(const ScenarioParameter&) const = default;
};

/// Scenes in play order. Copies share them: the story player takes each scene out, so that none of the holders plays it again.
class ScenarioQueue {
 public:
  void Enqueue(ScenarioParameter scene) const { scenes_->push_back(std::move(scene)); }

  /// The queue must not be empty.
  ScenarioParameter Dequeue() const {
    ScenarioParameter scene = std::move(scenes_->front());
    scenes_->pop_front();
    return scene;
  }

  [[nodiscard]] bool IsEmpty() const { return scenes_->empty(); }
  [[nodiscard]] const std::deque<ScenarioParameter>& Scenes() const { return *scenes_; }

 private:
  std::shared_ptr<std::deque<ScenarioParameter>> scenes_ = std::make_shared<std::deque<ScenarioParameter>>();
};

/// Story scenes to play and where to go afterwards.
struct Parameter {
  ScenarioQueue ScenarioParameters;
  ScenarioPlayTiming Timing = ScenarioPlayTiming::Start;
  /// Whether the music that was playing before comes back after the last scene.
  bool IsResumeBgm = true;
  /// Any other name than those in `Const` loads nothing.
  std::string NextScene;
  /// A `ToHomeDTO` or nothing for "Home", a `ToInGameDTO` for "InGame".
  std::any NextSceneParameter;
};

/// The story player, as the use cases see it.
class IAdventureManager {
 public:
  virtual ~IAdventureManager() = default;
  /// Plays the scenes, if there are any, and then loads the next scene. Refused while a scene is playing.
  virtual void PlayScenarios(Parameter parameter) = 0;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
};

}  // namespace Vorlan::App::Scenario
