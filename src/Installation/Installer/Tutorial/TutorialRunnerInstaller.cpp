/*
 * Registers one project installer that binds the first-run tutorial: its runners, its checker, the
 * system over them and the presenters that draw it. The use cases are bound to domain interfaces,
 * and so are the classes from the presentation layer, which keeps the domain free of any
 * dependency on the screen.
 */
#include "Domain/Tutorial/System/UseCase/TutorialInputEnableManager.h"
#include "Domain/Tutorial/System/UseCase/TutorialRunners.h"
#include "Domain/Tutorial/System/UseCase/TutorialSystem.h"
#include "Installation/ProjectContext.h"
#include "Presentation/Tutorial/Presenter/TutorialPresenter.h"
#include "Presentation/Tutorial/Steps/FirstRunSteps.h"

namespace Vorlan::Installation::Installer {
namespace {

void InstallTutorialRunner(Container& container) {
  using namespace Domain::Tutorial::System::UseCase;
  container.Bind<Tutorial, ITutorial, ITutorialObservable>();
  container.Bind<TutorialGroup, ITutorialGroup, ITutorialGroupObservable>();
  container.Bind<TutorialChecker, ITutorialChecker, ITutorialCheckerObservable>();
  container.Bind<TutorialInputEnableManager, ITutorialInputEnableManager>();
  container.BindEach<VeteranCheck, TutorialSystem::Runners>();
  // The groups are made in the presentation layer but asked for through a domain interface, so the
  // steps can touch views while the runners stay unaware of them.
  container.Bind<Presentation::Tutorial::Steps::TutorialGroupsCreator, ITutorialGroupsCreator>();
  container.Bind<TutorialSystem, ITutorialSystem>();
  container.Bind<Presentation::Tutorial::Presenter::TutorialPresenter, ITutorialRenderable>();
  container.Bind<Presentation::Tutorial::Presenter::PictureTutorial, IPictureTutorialRenderable>();
}
VORLAN_PROJECT_INSTALLER(InstallTutorialRunner);

}  // namespace
}  // namespace Vorlan::Installation::Installer
