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
/// reach into a cover of the field, such as the boss's panel: then they stand as much lower as takes them clear of it, so that
/// neither hides the other's bars, icons or text, and rise again as the unit or the cover moves away. Their order among
/// themselves and in drawing stays as it is.
class Overhead final : public Engine::Component {
 public:
  void Construct(std::vector<IFieldCover*> covers) { covers_ = std::move(covers); }

  /// How far below its place it stands now, in world units.
  [[nodiscard]] float Drop() const { return drop_; }

 private:
  void Awake() override;
  void LateUpdate() override;
  /// Where its own place is in the world now.
  [[nodiscard]] Vector2 HomeInWorld() const;
  /// The world rectangle of the pictures that show below it, as they would stand at its own place; nothing when none shows.
  [[nodiscard]] std::optional<Rect> ShownBounds() const;

  std::vector<IFieldCover*> covers_;
  Vector3 home_;
  float drop_ = 0;
  /// Left between a cover's lower edge and the top of what shows, in world units.
  Engine::Field<float> gap_{this, "gap", 0.04F};
};

}  // namespace Vorlan::Presentation::InGame::View
