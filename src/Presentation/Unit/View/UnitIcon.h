#pragma once

#include "Domain/Unit/Model/Unit.h"
#include "Presentation/Unit/View/UnitMarks.h"

namespace Vorlan::Presentation::Unit::View {

using Domain::Unit::Model::UnitPtr;

/// A unit's face with its attribute and class. Holding it opens the unit's detail.
class UnitIcon : public Engine::Component {
 public:
  /// Null leaves an empty seat.
  void SetUnit(UnitPtr unit);
  /// Hides the unit, which a tap still reports.
  void SetEmpty() { SetActive(false); }
  /// Shows or hides the pictures; the seat stays.
  void SetActive(bool isActive);
  void SetFrameColor(UnitAttribute attribute);

  /// Carries null for an empty seat.
  [[nodiscard]] Stream<UnitPtr> OnTap() const { return tapped_; }

 private:
  void Awake() final;
  [[nodiscard]] virtual Color FrameColor(UnitAttribute attribute) const { return GetColor(attribute); }

  Engine::Ref<ContentImage> icon_{this, "icon"};
  Engine::OptionalRef<AttackTypeIcon> attackTypeIcon_{this, "attackTypeIcon"};
  Engine::Ref<Attribute> attribute_{this, "attribute"};
  Engine::OptionalRef<Attribute> backgroundAttribute_{this, "backgroundAttribute"};
  Engine::Ref<ClassIcon> classIcon_{this, "classIcon"};
  Engine::OptionalRef<Engine::Graphic> frame_{this, "frame"};
  UnitPtr unit_;
  Subject<UnitPtr> tapped_;
};

/// A unit's icon with its cost.
class UnisonUnitIcon final : public Engine::Component {
 public:
  void SetUnit(const UnitPtr& unit);

 private:
  Engine::Ref<UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
};

}  // namespace Vorlan::Presentation::Unit::View
