#pragma once

#include <compare>
#include <vector>

#include "Engine/Input/PointerEvent.h"

namespace Vorlan::Engine {

/// Something that the pointer can hit: a canvas or a collider.
class Raycaster {
 public:
  Raycaster(const Raycaster&) = delete;
  Raycaster& operator=(const Raycaster&) = delete;

  /// Everything under a point of the screen, topmost first.
  [[nodiscard]] static std::vector<RaycastHit> CastAll(Vector2 screenPoint);
  /// The first of `CastAll`, with its object empty when there is none; it casts from the top down only as far as the first
  /// hit, so that what lies under a modal is not searched.
  [[nodiscard]] static RaycastHit CastTop(Vector2 screenPoint);

 protected:
  /// The greater lies on top; of two equals, the newer.
  struct Rank {
    bool isOverlay = false;
    int sortingOrder = 0;
    float nearness = 0;

    auto operator<=>(const Rank&) const = default;
  };

  Raycaster();
  ~Raycaster();

 private:
  /// Appends its own hits, topmost first. It is asked whether it is active or not.
  virtual void Cast(Vector2 screenPoint, std::vector<RaycastHit>& hits) = 0;
  [[nodiscard]] virtual Rank GetRank() const = 0;
};

}  // namespace Vorlan::Engine
