// The scenes that only the first-run tutorial visits: the stop after the introductory battle, and the choice of a hero.

#include "App/Context/Context.h"
#include "Domain/TutorialSummary/UseCase/Downloader.h"
#include "Presentation/Tutorial/VorlanStrond/Presenter/VorlanStrondPresenters.h"
#include "Presentation/Tutorial/VorlanStrond/View/VorlanStrondViews.h"
#include "Presentation/TutorialSummary/Presenter/TapToNext.h"
#include "Presentation/TutorialSummary/View/TapToNext.h"
#include "Service/Tutorial/TutorialServices.h"

namespace Vorlan::Installation::Installer {
namespace {

// The chain runs from the view through the presenter to the use cases: the view is bound under the
// presenter's interfaces, and the presenter under those of the use cases.
class TutorialSummaryInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    using namespace Domain::TutorialSummary::UseCase;
    namespace Presenter = Presentation::TutorialSummary::Presenter;
    BindView<Presentation::TutorialSummary::View::TapToNext, Presenter::ITapToNextRenderer, Presenter::ITapToNextObservable>(
        container);
    // The bare ITapToNextObservable is the use case's interface, while the view above implements
    // the presenter's interface of the same name. Presenter is therefore an alias and not a using
    // directive, which would make the two names clash.
    container.Bind<Presenter::TapToNext, ITapToNextRenderable, ITapToNextObservable>();
    container.Bind<NextScene>();
    container.BindEach<Downloader::Prompt>();
    container.Bind<Downloader, IDownloader>();
  }
};
VORLAN_COMPONENT(TutorialSummaryInstaller);

class VorlanStrondInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    using namespace Presentation::Tutorial::VorlanStrond;
    using namespace Domain::Tutorial::VorlanStrond::UseCase;
    // Interfaces ending in Render or Observable with the Presenter prefix are what the presenters
    // need from the views. The bare names further down, such as IVorlanStrondDetailRenderable,
    // come from the use cases.
    BindView<View::VorlanStrondCompletedTutorial, Presenter::IVorlanStrondCompletedTutorialRender,
             Presenter::IVorlanStrondCompletedTutorialObservable>(container);
    BindView<View::VorlanStrond, Presenter::IVorlanStrondRender, Presenter::IVorlanStrondObservable>(container);
    BindView<View::VorlanStrondDetail, Presenter::IVorlanStrondDetailRender, Presenter::IVorlanStrondDetailObservable>(container);
    container.Bind<VorlanStrondUpdate, IVorlanStrondUpdate>();
    // This interface belongs to the presenter layer, unlike those that the use cases declare for
    // the detail and the update.
    container.Bind<Presenter::ModalVorlanStrondSelectConfirm, Presenter::IModalVorlanStrondSelectConfirmRenderable>();
    // From here on the bindings are marked Eager; the update and the confirm modal above are not.
    // Keep the mark when changing a line, above all on the two presenters bound without an
    // interface.
    container.Bind<Presenter::VorlanStrondDetail, IVorlanStrondDetailRenderable>().Eager();
    container.Bind<Presenter::VorlanStrondCompletedTutorial>().Eager();
    container.Bind<Presenter::VorlanStrond>().Eager();
    container.Bind<Service::Tutorial::VorlanStrondService, IVorlanStrondService>().Eager();
  }
};
VORLAN_COMPONENT(VorlanStrondInstaller);

}  // namespace
}  // namespace Vorlan::Installation::Installer
