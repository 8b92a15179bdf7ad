/*
 * Registers one project installer that binds the feature lessons' classes to the interfaces other
 * code asks for. Registration happens during static initialization, and InstallProject later calls
 * the function in the order of the installers' names, after the app, data, download and user model
 * bindings.
 */
#include "Domain/Tutorial/System/Model/OutGameData.h"
#include "Domain/Tutorial/System/UseCase/AdditionalTutorialGroupsCreator.h"
#include "Domain/Tutorial/System/UseCase/AdditionalTutorialRunners.h"
#include "Domain/Tutorial/System/UseCase/StepReactions.h"
#include "Domain/Tutorial/System/UseCase/TutorialNotification.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

/// The feature lessons' runners and facts, and what gives every step its effect on the game.
void InstallAdditionalTutorial(Container& container) {
  using namespace Domain::Tutorial::System::UseCase;
  // One binding carries both the getter and the setter interface. Two separate bindings could
  // leave writers and readers with different objects.
  container.Bind<Domain::Tutorial::System::Model::OutGameData, Domain::Tutorial::System::Model::IOutGameDataGetter,
                 Domain::Tutorial::System::Model::IOutGameDataSetter>();
  container.Bind<AdditionalTutorial, IAdditionalTutorial, IAdditionalTutorialObservable>();
  container.Bind<AdditionalTutorialGroup, IAdditionalTutorialGroup, IAdditionalTutorialGroupObservable>();
  container.Bind<AdditionalTutorialGroupsCreator, IAdditionalTutorialGroupsCreator>();
  // These nested types are bound as themselves, without an interface, beside the classes that they
  // belong to.
  container.BindEach<TutorialNotification::Services, CommonGameTutorial::Events, CommonGameTutorial::Renderers>();
  container.Bind<TutorialNotification, ITutorialNotification>();
  container.Bind<CommonGameTutorial, ICommonGameTutorial>();
  container.Bind<OutGameTutorial, IOutGameTutorial>();
}
VORLAN_PROJECT_INSTALLER(InstallAdditionalTutorial);

}  // namespace
}  // namespace Vorlan::Installation::Installer
