#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::Tutorial::System::UseCase;
using Domain::Tutorial::System::Model::TutorialGroupPtr;

/// A game without lessons, whose runner lets every player through.
class AbsentTutorialGroups final : public ITutorialGroupsCreator,
                                   public IAdditionalTutorialGroupsCreator,
                                   public IAdditionalTutorialGroup {
 public:
  std::vector<TutorialGroupPtr> Create() override { return {}; }
  void StartTutorial(TutorialGroupPtr) override {}
  [[nodiscard]] bool IsRunningTutorial() const override { return false; }
};

void InstallAbsentTutorialGroups(Container& container) {
  container.Bind<AbsentTutorialGroups, ITutorialGroupsCreator, IAdditionalTutorialGroupsCreator, IAdditionalTutorialGroup>();
}
VORLAN_PROJECT_INSTALLER(InstallAbsentTutorialGroups);

}  // namespace
}  // namespace Vorlan::Installation::Installer
