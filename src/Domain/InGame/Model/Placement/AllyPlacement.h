#pragma once

#include <optional>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/Model/Placement/AllyRelocator.h"

namespace Vorlan::Domain::InGame::Model {

/// The two points of a finished relocation.
struct RelocateResult {
  const IAllyPlace* From;
  const IAllyPlace* To;
};
using IRelocateResult = RelocateResult;

/// The point that an ally belongs to, and where it is now. The two differ only while a charger is out. Owned by that ally.
class AllyPlacement {
 public:
  AllyPlacement(const ISkillEffectable& owner, const IInGameTime& time, const CompleteRelocationNotifier& notifier,
                RelocationTimes times, const IAllyPlace& place);

  [[nodiscard]] const IAllyPlace& Place() const { return *place_; }
  [[nodiscard]] const Model::DirectionPointLabel& DirectionPointLabel() const { return place_->DirectionPointLabel(); }
  [[nodiscard]] Model::PositionId PositionId() const { return place_->Id(); }
  [[nodiscard]] Model::Position OriginPosition() const { return place_->Position(); }
  [[nodiscard]] UnitAttribute PlaceAttribute() const { return place_->UnitAttribute(); }
  [[nodiscard]] const ReactiveProperty<Model::Position>& Position() const { return position_; }
  [[nodiscard]] AllyRelocator& Relocator() { return relocator_; }
  [[nodiscard]] const AllyRelocator& Relocator() const { return relocator_; }
  [[nodiscard]] Stream<RelocateResult> OnRelocatingComplete() const { return onRelocatingComplete_; }

  void Move(Model::Position newPosition) { position_.SetValue(newPosition); }
  void Dispose();

 private:
  const IAllyPlace* place_;
  ReactiveProperty<Model::Position> position_;
  AllyRelocator relocator_;
  Subject<RelocateResult> onRelocatingComplete_;
  Lifetime lifetime_;
};

/// Whether an ally has just come to stand on a point of its own attribute, which earns it the attribute bonus.
class UnitAttributeCondition {
 public:
  static UnitAttributeCondition OnSortied(const IAllyUnit& unit) { return {unit, std::nullopt}; }
  /// A move between two points of one attribute earns nothing new.
  static UnitAttributeCondition OnRelocated(const IAllyUnit& unit, RelocateResult relocation) { return {unit, relocation}; }

  [[nodiscard]] bool IsMeet() const;

 private:
  UnitAttributeCondition(const IAllyUnit& unit, std::optional<RelocateResult> relocation)
      : unit_(&unit), relocation_(relocation) {}

  const IAllyUnit* unit_;
  std::optional<RelocateResult> relocation_;
};

}  // namespace Vorlan::Domain::InGame::Model
