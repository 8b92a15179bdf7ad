#pragma once

#include "Core/Reactive/ReactiveProperty.h"

// The two ways in which the player places a hero. The battle stands still while either is under way.

namespace Vorlan::Domain::InGame::Model {

class IAllyDrag {
 public:
  virtual ~IAllyDrag() = default;
  virtual void StartDrag() = 0;
  virtual void EndDrag() = 0;
};

class IAllyDragObservable {
 public:
  virtual ~IAllyDragObservable() = default;
  [[nodiscard]] virtual const ReactiveProperty<bool>& IsDragging() const = 0;
};

/// Whether a hero is being dragged from the deck.
class AllyDrag final : public IAllyDrag, public IAllyDragObservable {
 public:
  [[nodiscard]] const ReactiveProperty<bool>& IsDragging() const override { return isDragging_; }
  void StartDrag() override { isDragging_.SetValue(true); }
  void EndDrag() override { isDragging_.SetValue(false); }

 private:
  ReactiveProperty<bool> isDragging_{false};
};

class IAllyTapSpawn {
 public:
  virtual ~IAllyTapSpawn() = default;
  virtual void StartSelectMode() = 0;
  virtual void EndSelectMode() = 0;
};

class IAllyTapSpawnObservable {
 public:
  virtual ~IAllyTapSpawnObservable() = default;
  [[nodiscard]] virtual const ReactiveProperty<bool>& IsSelectMode() const = 0;
};

/// Whether a tapped hero is waiting for its point to be tapped.
class AllyTapSpawn final : public IAllyTapSpawn, public IAllyTapSpawnObservable {
 public:
  [[nodiscard]] const ReactiveProperty<bool>& IsSelectMode() const override { return isSelectMode_; }
  void StartSelectMode() override { isSelectMode_.SetValue(true); }
  void EndSelectMode() override { isSelectMode_.SetValue(false); }

 private:
  ReactiveProperty<bool> isSelectMode_{false};
};

}  // namespace Vorlan::Domain::InGame::Model
