#pragma once

#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::InGame::Model {

// What the battle needs of its controls, which implement these.

/// The switch of the player's gestures on the field.
class IInputEnable {
 public:
  virtual ~IInputEnable() = default;
  [[nodiscard]] virtual const ReactiveProperty<bool>& Enabled() const = 0;
  virtual void SetEnable(bool isEnabled) = 0;
};

/// Whether the player is choosing the point that an ally is to move to.
class IRelocateSelectable {
 public:
  virtual ~IRelocateSelectable() = default;
  [[nodiscard]] virtual const ReactiveProperty<bool>& IsSelectMode() const = 0;
};

/// Whether the panel with an ally's details is open.
class IUnitDetailObservable {
 public:
  virtual ~IUnitDetailObservable() = default;
  [[nodiscard]] virtual const ReactiveProperty<bool>& Visible() const = 0;
};

/// Whether the panel with an enemy's or a fort's details is open.
class IEnemyDetailObservable {
 public:
  virtual ~IEnemyDetailObservable() = default;
  [[nodiscard]] virtual const ReactiveProperty<bool>& Visible() const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
