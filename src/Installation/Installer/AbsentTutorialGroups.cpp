#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::Tutorial::System::UseCase;
using Domain::Tutorial::System::Model::TutorialGroupPtr;

/// Until the first-run lessons are bound, every new player goes straight home.
class AbsentTutorialGroups final : public ITutorialGroupsCreator {
 public:
  std::vector<TutorialGroupPtr> Create() override { return {}; }
};

void InstallAbsentTutorialGroups(Container& container) { container.Bind<AbsentTutorialGroups, ITutorialGroupsCreator>(); }
VORLAN_PROJECT_INSTALLER(InstallAbsentTutorialGroups);

}  // namespace
}  // namespace Vorlan::Installation::Installer
