#pragma once

#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/Input/Raycaster.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// An upright box or a circle around a world object, in the object's units. The pointer hits it through the main camera,
/// and it reports which other colliders it overlaps.
///
///     <Collider box="1.2 0.8" offset="0 0.4" order="20"/>
class Collider final : public Component, private Raycaster {
 public:
  /// Among the colliders under the pointer, the highest order wins.
  [[nodiscard]] int SortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }
  void SetBox(Vector2 size) { box_ = size; }
  void SetRadius(float radius) { radius_ = radius; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  /// Another collider has begun or ceased to overlap this one; looked for once a frame while anyone listens. One that is
  /// destroyed leaves without a word.
  [[nodiscard]] Stream<Collider*> OnTriggerEnter() const { return entered_; }
  [[nodiscard]] Stream<Collider*> OnTriggerExit() const { return exited_; }

 private:
  /// All points within `radius` of `core`, in the world.
  struct Shape {
    Rect core;
    float radius = 0;

    [[nodiscard]] bool Touches(const Shape& other) const;
  };

  void Update() override;
  void Cast(Vector2 screenPoint, std::vector<RaycastHit>& hits) override;
  [[nodiscard]] Rank GetRank() const override;
  [[nodiscard]] Shape WorldShape() const;

  Field<Vector2> box_{this, "box"};
  Field<float> radius_{this, "radius"};
  Field<Vector2> offset_{this, "offset"};
  Field<int> order_{this, "order"};
  Field<bool> raycast_{this, "raycast", true};
  std::vector<Handle<Collider>> touching_;
  Subject<Collider*> entered_;
  Subject<Collider*> exited_;
};

}  // namespace Vorlan::Engine
