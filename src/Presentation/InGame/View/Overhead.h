#pragma once

#include <optional>
#include <vector>

#include "Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Presentation::InGame::View {

/// A panel of the head-up display that stands over the top of the field, which the bars and icons over the units keep clear
/// of.
class IFieldCover {
 public:
  virtual ~IFieldCover() = default;
  /// Where it covers the field, in screen pixels; nothing while it does not show.
  [[nodiscard]] virtual std::optional<Rect> CoveredRect() const = 0;
};

/// The bars and effect icons over a unit. They stand where the unit's view puts them, except while what shows of them would
/// reach into a cover of the field, such as the boss's panel: then the icons stand beside the bars, to their right and at their
/// height, and the whole stands as much lower as still takes it clear of the cover, so that neither hides the other's bars, icons
/// or text and they lie as little as may be over the unit's head. They go back to their places as the unit or the cover moves
/// away. Their order in drawing stays as it is.
class Overhead final : public Engine::Component {
 public:
  void Construct(std::vector<IFieldCover*> covers) { covers_ = std::move(covers); }

  /// How far below its place it stands now, in world units.
  [[nodiscard]] float Drop() const { return drop_; }
  /// How far the icons stand from their place beside the bars, in world units; none while they are at their place.
  [[nodiscard]] Vector2 IconShift() const { return shift_; }

 private:
  struct Placing {
    float drop = 0;
    Vector2 shift;
    bool operator==(const Placing&) const = default;
  };

  void Awake() override;
  void LateUpdate() override;
  /// Where it would stand clear of the covers that show now.
  [[nodiscard]] Placing Place() const;
  /// Where its own place is in the world now.
  [[nodiscard]] Vector2 HomeInWorld() const;
  /// The world rectangle of the pictures that show below `object`, or, with `skip`, of those that are not below that; nothing
  /// when none shows.
  [[nodiscard]] static std::optional<Rect> ShownBounds(Engine::SceneObject& object, const Engine::SceneObject* skip = nullptr);

  std::vector<IFieldCover*> covers_;
  Vector3 home_;
  Vector3 iconsHome_;
  float drop_ = 0;
  Vector2 shift_;
  /// Left between a cover's lower edge and the top of what shows, and between the bars and the icons beside them, in world
  /// units.
  Engine::Field<float> gap_{this, "gap", 0.04F};
  /// The row of effect icons, which may stand beside the rest.
  Engine::OptionalRef<Engine::SceneObject> icons_{this, "icons"};
};

}  // namespace Vorlan::Presentation::InGame::View
