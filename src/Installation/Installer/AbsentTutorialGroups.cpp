#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::Tutorial::System::UseCase;
using Domain::Tutorial::System::Model::TutorialGroupPtr;
using Domain::Tutorial::System::Model::TutorialPtr;

/// A game without lessons, whose runner lets every player through.
class AbsentTutorialGroups final : public ITutorialGroupsCreator,
                                   public IAdditionalTutorialGroupsCreator,
                                   public IAdditionalTutorialGroup,
                                   public ITutorialRenderable {
 public:
  std::vector<TutorialGroupPtr> Create() override { return {}; }
  void StartTutorial(TutorialGroupPtr) override {}
  [[nodiscard]] bool IsRunningTutorial() const override { return false; }
  void Play(const TutorialPtr&) override {}
  void Stop() override {}
};

void InstallAbsentTutorialGroups(Container& container) {
  container.Bind<AbsentTutorialGroups, ITutorialGroupsCreator, IAdditionalTutorialGroupsCreator, IAdditionalTutorialGroup,
                 ITutorialRenderable>();
}
VORLAN_PROJECT_INSTALLER(InstallAbsentTutorialGroups);

}  // namespace
}  // namespace Vorlan::Installation::Installer
