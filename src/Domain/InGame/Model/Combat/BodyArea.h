#pragma once

#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Value/Position.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

/// Where a unit is hit: a circle that follows the unit's ground point and may float above it. Copies follow the same unit.
class BodyArea {
 public:
  BodyArea(const ReactiveProperty<Model::Position>& ground, Pixel floatingHeight, Model::HitArea hitArea)
      : ground_(&ground.Value()), offset_(0, floatingHeight.UnitNum()), hitArea_(hitArea) {}

  [[nodiscard]] Model::Position Position() const {
    // Every range test comes through here, and most bodies stand on the ground: spare those the rounding.
    return offset_.Y() == 0 ? *ground_ : ground_->Add(offset_);
  }
  [[nodiscard]] Model::HitArea HitArea() const { return hitArea_; }
  /// The same body, read from another copy of its ground point, which whoever holds that copy keeps equal to the unit's.
  [[nodiscard]] BodyArea ReadingFrom(const Model::Position& ground) const {
    BodyArea body = *this;
    body.ground_ = &ground;
    return body;
  }
  [[nodiscard]] Model::Position Center() const {
    const auto position = Position();
    return {position.X(), position.Y() + Radius() * 0.5f};
  }

  /// The distance to the edge of `target`, in world units. Only the target's hit area counts.
  [[nodiscard]] float DistanceTo(const BodyArea& target) const {
    return Position().Distance(target.Position()) - target.Radius();
  }
  [[nodiscard]] bool Reaches(const BodyArea& target, Pixel range) const { return range.UnitNum() >= DistanceTo(target); }

  bool operator==(const BodyArea& other) const { return Position() == other.Position() && hitArea_ == other.hitArea_; }

 private:
  [[nodiscard]] float Radius() const { return hitArea_.Value().UnitNum(); }

  /// A property keeps its value in one place for all its life. Reading it there spares range tests a step.
  const Model::Position* ground_;
  Model::Position offset_;
  Model::HitArea hitArea_;
};

}  // namespace Vorlan::Domain::InGame::Model
