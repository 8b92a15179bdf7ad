/*
 * Connects the domain's use cases to the modals that present them. The use cases know only
 * `Renderable` interfaces, and each binding here names the presenter that answers for one. The
 * displayers, which belong to the domain side, are bound next to them under their own types. A new
 * modal of this kind thus needs its presenter bound to the interface and its displayer bound as
 * well.
 */
#include "Domain/Item/UseCase/ItemDetailDisplayer.h"
#include "Installation/ProjectContext.h"
#include "Presentation/AdReward/Presenter/AdReward.h"
#include "Presentation/Common/Presenter/ModalAcquireReward.h"
#include "Presentation/Gadget/Presenter/GadgetPresenters.h"
#include "Presentation/Unit/Presenter/AwakingModals.h"
#include "Presentation/Unit/Presenter/UnitDetailModals.h"
#include "Presentation/WebView/Presenter/WebView.h"

namespace Vorlan::Installation::Installer {
namespace {

/// The modals that any screen may open.
void InstallCommonModals(Container& container) {
  using namespace Domain::Common::UseCase;
  using namespace Presentation::Common::Presenter;
  container.Bind<CloseMessage, ICloseMessageRenderable>();
  container.Bind<CloseMessageSmall, ICloseMessageSmallRenderable>();
  container.Bind<ConfirmMessage, IConfirmMessageRenderable>();
  container.Bind<ModalAcquireReward, IModalAcquireRewardRenderable>();
  // Chosen by the type of the parameters instead of by a presenter class, so no presenter for item
  // details is named here.
  Presentation::Modal::Presenter::BindModalOpeners<Domain::Item::Model::ItemDetailParameters>(container);
  container.Bind<Domain::Item::UseCase::ItemDetailDisplayer>();
  container.Bind<Presentation::Gadget::Presenter::GadgetDetail, Domain::Gadget::UseCase::IGadgetDetailRenderable>();
  container.Bind<Domain::Gadget::UseCase::GadgetDetailDisplayer>();
  // This `WebView` is the presenter, not the engine's component of the same name.
  container.Bind<Presentation::WebView::Presenter::WebView, Domain::WebView::UseCase::IWebViewRenderable>();
  container.Bind<Presentation::AdReward::Presenter::AdReward, Domain::AdReward::UseCase::IAdRewardRenderable>();
}

/// A unit's detail and the info modals that it opens, which any screen with units may show.
void InstallUnitDetailModals(Container& container) {
  using namespace Domain::Unit::UseCase;
  namespace Presenter = Presentation::Unit::Presenter;
  // Answers for two interfaces: one to show the detail, the other to observe its unison info.
  container.Bind<Presenter::UnitDetail, IUnitDetailRenderable, IUnitDetailUnisonInfoObservable>();
  container.Bind<Presenter::ModalUnitSkillInfo, IModalUnitSkillInfoRenderable>();
  container.Bind<Presenter::ModalSpecialUnitSkillInfo, IModalUnitSpecialSkillInfoRenderable>();
  container.Bind<Presenter::ModalUnitClassInfo, IModalUnitClassInfoRenderable>();
  container.Bind<Presenter::UnisonUnitList, IUnisonUnitListRenderable>();
  container.Bind<Presenter::UnitVisual, IUnitVisualRenderable>();
  container.Bind<Presenter::EnemyList, IEnemyListRenderable>();
  container.Bind<Presenter::ModalArousalInfo, IModalArousalInfoRendarable>();
  // Binds each listed class as itself. In a plain `Bind` the same list would read as one class
  // followed by its interfaces, so a presenter with an interface belongs in a line of its own
  // above.
  container
      .BindEach<UnitDetailDisplayer, UnitVisualDisplayer, EnemyListDisplayer, UnisonUnitListDisplayer, UnitArousalInfoDisplayer,
                UnitClassInfoDisplayer, UnitSkillInfoDisplayer, UnitSpecialSkillInfoDisplayer, UnisonUnitListObserver>();
}

}  // namespace

VORLAN_PROJECT_INSTALLER(InstallCommonModals);
// Registered apart from the common modals. The function only adds bindings and resolves nothing,
// so it does not rely on the other having run first.
VORLAN_PROJECT_INSTALLER(InstallUnitDetailModals);

}  // namespace Vorlan::Installation::Installer
