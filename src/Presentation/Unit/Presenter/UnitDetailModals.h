#pragma once

#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

/// The presenters of the unit detail and the info modals around it.
namespace Vorlan::Presentation::Unit::Presenter {

namespace UnitModel = Domain::Unit::Model;

/// Opens a unit's detail, and passes on what the player asks for inside it: the full picture, a skill's levels, the special
/// skill at each awakening, and a unison's units.
class UnitDetail final : public Domain::Unit::UseCase::IUnitDetailRenderable,
                         public Domain::Unit::UseCase::IUnitDetailUnisonInfoObservable {
 public:
  UnitDetail(Modal::Presenter::IModalRenderable& modals, Domain::Unit::UseCase::IUnitVisualDisplayer& visual,
             Domain::Unit::UseCase::IUnitSkillInfoDisplayer& skillInfo,
             Domain::Unit::UseCase::IUnitArousalInfoDisplayer& arousalInfo)
      : modals_(modals), visual_(visual), skillInfo_(skillInfo), arousalInfo_(arousalInfo) {}

  void Render(std::shared_ptr<UnitModel::UnitDetailParameters> parameters) override;
  [[nodiscard]] Stream<UnitModel::UnisonPtr> OnUnisonInfo() const override { return unisonInfo_; }

 private:
  Modal::Presenter::IModalRenderable& modals_;
  Domain::Unit::UseCase::IUnitVisualDisplayer& visual_;
  Domain::Unit::UseCase::IUnitSkillInfoDisplayer& skillInfo_;
  Domain::Unit::UseCase::IUnitArousalInfoDisplayer& arousalInfo_;
  Lifetime unisons_;
  Lifetime lifetime_;
  Subject<UnitModel::UnisonPtr> unisonInfo_;
};

using ModalUnitSkillInfo = Modal::Presenter::ModalOpener<UnitModel::ModalUnitSkillInfoParameters>;
using ModalSpecialUnitSkillInfo = Modal::Presenter::ModalOpener<UnitModel::ModalUnitSpecialSkillInfoParameters>;
using ModalUnitClassInfo = Modal::Presenter::ModalOpener<UnitModel::ModalUnitClassInfoParameters>;
using UnisonUnitList = Modal::Presenter::ModalOpener<UnitModel::ModalUnisonUnitListParameters>;
using UnitVisual = Modal::Presenter::ModalOpener<UnitModel::UnitVisualParameters>;
using EnemyList = Modal::Presenter::ModalOpener<UnitModel::EnemyListParameters>;

}  // namespace Vorlan::Presentation::Unit::Presenter
