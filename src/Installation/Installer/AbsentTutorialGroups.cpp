#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::Tutorial::System::UseCase;
using Domain::Tutorial::System::Model::TutorialGroupPtr;

/// The lessons wait for the reactions that give their steps an effect: until then every player goes straight home.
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
