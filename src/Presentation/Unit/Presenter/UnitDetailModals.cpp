/*
 * Wires two groups of subscriptions at each Render: taps on the unit's unisons, held until the
 * next Render, and events of the opened modal, held by that modal's own lifetime. Requests from
 * the detail go to the displayers, while a tapped unison goes out through OnUnisonInfo.
 */
#include "Presentation/Unit/Presenter/UnitDetailModals.h"

#include "Presentation/Unit/View/UnitDetailModals.h"

namespace Vorlan::Presentation::Unit::Presenter {

void UnitDetail::Render(std::shared_ptr<UnitModel::UnitDetailParameters> parameters) {
  // Without this, rendering the same unit twice would emit each unison tap twice.
  unisons_.Clear();
  if (parameters->Unit) {
    for (const UnitModel::UnisonPtr& unison : parameters->Unit->Unisons().UnisonList) {
      if (unison)
        unison->OnClick().Subscribe(unisons_, [this](const UnitModel::UnisonPtr& tapped) { unisonInfo_.OnNext(tapped); });
    }
  }
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  auto* detail = dynamic_cast<View::IUnitDetailObservable*>(modal);
  if (!modal) return;
  Lifetime& whileOpen = modal->GetLifetime();
  // Subscribed before the check on detail, so the parameters are closed with the modal even when
  // it offers no detail events.
  modal->OnClosed().Subscribe(whileOpen, lifetime_.Guard([parameters] { parameters->Close(); }));
  if (!detail) return;
  detail->OnOpenUnitVisual().Subscribe(whileOpen, lifetime_.Guard([this](const UnitModel::UnitPtr& unit) { visual_.Do(unit); }));
  detail->OnOpenSkillInfo().Subscribe(whileOpen,
                                      lifetime_.Guard([this](const std::pair<UnitModel::UnitPtr, UnitModel::Skill>& asked) {
                                        skillInfo_.Do(asked.first->Profile().UnitID, asked.second.SkillType);
                                      }));
  detail->OnOpenSpecialSkillInfo().Subscribe(
      whileOpen, lifetime_.Guard([this](const UnitModel::UnitPtr& unit) { arousalInfo_.Do(unit->Profile().UnitID); }));
}

}  // namespace Vorlan::Presentation::Unit::Presenter
