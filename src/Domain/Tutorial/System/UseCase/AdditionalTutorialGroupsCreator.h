#pragma once

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Domain/User/Model/UserTutorials.h"

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Domain::Tutorial::System::UseCase {

/// Builds the feature lessons, in the order in which they wait for their screens: when two could start in one frame, the
/// earlier wins. Every call builds new groups, steps and conditions, for steps keep the state of one run.
class AdditionalTutorialGroupsCreator final : public IAdditionalTutorialGroupsCreator {
 public:
  AdditionalTutorialGroupsCreator(const Model::IOutGameDataGetter& facts, const App::SceneManager::ISceneSystem& scenes,
                                  App::Modal::IModalSystem& modals, const User::Model::UserTutorials& completed,
                                  Engine::Preferences& store, const Engine::Stage& stage)
      : screen_{facts, scenes, modals, stage}, completed_(completed), store_(store) {}

  [[nodiscard]] std::vector<Model::TutorialGroupPtr> Create() override;

 private:
  Model::StepScreen screen_;
  const User::Model::UserTutorials& completed_;
  Engine::Preferences& store_;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
