#pragma once

#include "App/Scenario/ScenarioParameter.h"
#include "App/Scenario/ScenarioPorts.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::App::Scenario {

/// The component of the story scene that owns the story engine.
class AbstractScenarioScene : public Engine::Component {
 public:
  virtual void SetVolumes(const ISoundPlayer& sound) = 0;
  virtual void Initialize(ILoading& loading, IErrorMessage& errorMessage) = 0;
  virtual void OnPrepare(const std::string& summaryText, ScenarioPlayTiming timing) = 0;
  virtual Routine AdventureProcess(std::string label) = 0;
  /// Whether the story's first page has been set, with the background that it may wait for from the content, or the story has
  /// found none to set.
  [[nodiscard]] virtual bool IsFirstPageSet() const = 0;
};

}  // namespace Vorlan::App::Scenario
