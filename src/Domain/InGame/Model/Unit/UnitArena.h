#pragma once

#include <memory>
#include <memory_resource>
#include <utility>
#include <vector>

#include "Core/Lifetime.h"
#include "Domain/InGame/Model/Unit/UnitBody.h"

namespace Vorlan::Domain::InGame::Model {

/// Owns every unit and fort of a battle until the battle ends, since projectiles, target lists and effects still read those that
/// have left the field.
///
/// The units and their statuses are made one after the other in memory of the arena's own, which is given back only when the
/// arena goes. A tick reads every unit, and units that lie together take fewer pages than units strewn among the small blocks of
/// their subscriptions.
class UnitArena final : public IDisposable {
 public:
  /// Ends a unit that lives in the arena's memory without giving that back.
  struct Unmake {
    template <class T>
    void operator()(T* unit) const {
      std::destroy_at(unit);
    }
  };
  /// A unit made in the arena and not yet adopted, which ends with its handle unless it is.
  template <class T>
  using Made = std::unique_ptr<T, Unmake>;

  UnitArena() = default;
  UnitArena(const UnitArena&) = delete;
  UnitArena& operator=(const UnitArena&) = delete;
  /// Ends the units in the order they came, before their memory goes.
  ~UnitArena() { units_.clear(); }

  [[nodiscard]] std::pmr::memory_resource& Memory() { return memory_; }

  template <class T, class... Arguments>
  [[nodiscard]] Made<T> Make(Arguments&&... arguments) {
    void* place = memory_.allocate(sizeof(T), alignof(T));
    return Made<T>(::new (place) T(std::forward<Arguments>(arguments)...));
  }

  template <class T>
  T& Adopt(Made<T> unit) {
    T& adopted = *unit;
    units_.emplace_back(std::move(unit));
    return adopted;
  }

  void Dispose() override {
    for (const auto& unit : units_) unit->Dispose();
  }

 private:
  /// Room for a few dozen units at first; it grows as the battle needs.
  static constexpr std::size_t FirstBlock = 64 * 1024;

  std::pmr::monotonic_buffer_resource memory_{FirstBlock};
  std::vector<Made<UnitBody>> units_;
};

}  // namespace Vorlan::Domain::InGame::Model
