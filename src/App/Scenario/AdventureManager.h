#pragma once

#include "App/Scenario/ScenarioParameter.h"
#include "App/Scenario/ScenarioPorts.h"
#include "Core/Routine.h"
#include "Engine/Scene/Handle.h"

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::App::Scenario {

class AbstractScenarioScene;

/// Plays story scenes, each in a freshly loaded Scenario scene, and then loads the scene that follows. If something else takes
/// the player out of a story, such as an error that leads to the title, the rest of the queue and the following scene are
/// dropped. It finds the story's scene on `stage`, and waits on its frame loop.
class AdventureManager final : public IAdventureManager, public Subscriber {
 public:
  AdventureManager(Engine::Stage& stage, ILoading& loading, IErrorMessage& errorMessage, ISoundPlayer& sound,
                   ISceneTransition& transition)
      : stage_(stage), loading_(loading), errorMessage_(errorMessage), sound_(sound), transition_(transition) {}

  void PlayScenarios(Parameter parameter) override;
  /// Starts one scenario and loads the scene for it.
  void LoadScenarioScene(std::string label, std::string summaryText, ScenarioPlayTiming timing);
  [[nodiscard]] bool IsPlaying() const override { return isPlaying_; }

 private:
  [[nodiscard]] bool RefuseWhilePlaying() const;
  Routine PlayQueue(Parameter parameter);
  Routine Terminate(Parameter parameter);
  Routine ScenarioProcess(std::string label, std::string summaryText, ScenarioPlayTiming timing);
  /// Null when the load is over without bringing one.
  Task<AbstractScenarioScene*> WaitForNewScene();
  Routine Run(AbstractScenarioScene& scene, std::string label);
  Routine WaitForTransition();

  Engine::Stage& stage_;
  ILoading& loading_;
  IErrorMessage& errorMessage_;
  ISoundPlayer& sound_;
  ISceneTransition& transition_;
  Engine::Handle<AbstractScenarioScene> scene_;
  std::string resumeBgm_;
  bool isPlaying_ = false;
  bool wasInterrupted_ = false;
};

}  // namespace Vorlan::App::Scenario
