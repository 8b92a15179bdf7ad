#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::Tutorial::System::UseCase;
using Domain::Tutorial::System::Model::TutorialGroupPtr;

/// No lessons on features yet: the first-run lessons are all there is.
class AbsentTutorialGroups final : public IAdditionalTutorialGroupsCreator, public IAdditionalTutorialGroup {
 public:
  std::vector<TutorialGroupPtr> Create() override { return {}; }
  void StartTutorial(TutorialGroupPtr) override {}
  [[nodiscard]] bool IsRunningTutorial() const override { return false; }
};

void InstallAbsentTutorialGroups(Container& container) {
  container.Bind<AbsentTutorialGroups, IAdditionalTutorialGroupsCreator, IAdditionalTutorialGroup>();
}
VORLAN_PROJECT_INSTALLER(InstallAbsentTutorialGroups);

}  // namespace
}  // namespace Vorlan::Installation::Installer
