#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "App/ScrollRect/ItemList.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/RecyclingScrollView.h"

namespace Vorlan::App::ScrollRect {

/// The component on a cell's root that shows one entry. A cell is reused, so `Show` sets all that an entry decides.
template <class Entry>
class IItemView {
 public:
  virtual void Show(const Entry& entry) = 0;

 protected:
  ~IItemView() = default;
};

/// A list or grid of any length that keeps only the cells in sight. It makes them from one template, injected from the scene's or
/// menu's container, and fills them from its own copy of the entries.
///
///     list_->OnCreated<QuestCell>().Subscribe(lifetime_, [this](QuestCell* cell) { ... });  // Once, before the first SetUp.
///     list_->SetUp(cell_.Get(), quests);
class LoopScrollView final : public Engine::Component, private Engine::ICellSource {
 public:
  /// Shows each entry once, from the start, in new cells.
  template <class Entry>
  void SetUp(Engine::TemplatePtr cell, std::vector<Entry> entries) {
    SetIsInfinite(false);
    SetSpawnCount(static_cast<int>(entries.size()));
    Initialize(std::move(cell), ItemList<Entry>(std::move(entries)));
  }

  /// Shows the first `SpawnCount` entries from the start, in new cells; while `IsInfinite`, over and over in both directions.
  template <class Entry>
  void Initialize(Engine::TemplatePtr cell, ItemList<Entry> items) {
    Restart(std::move(cell), Filler(std::move(items)));
  }

  /// Shows other entries, however many, in the same cells and at the same position.
  template <class Entry>
  void UpdateScroll(ItemList<Entry> items) {
    SetSpawnCount(items.Count());
    fill_ = Filler(std::move(items));
    RefreshCells();
  }
  template <class Entry>
  void UpdateScroll(std::vector<Entry> entries) {
    UpdateScroll(ItemList<Entry>(std::move(entries)));
  }

  /// Fills the cells in sight again. It does nothing before the list is set up.
  void RefreshCells();

  /// Each cell, once, before it is first filled: as its object, or as a component of that.
  template <class Cell = Engine::SceneObject>
  [[nodiscard]] Stream<Cell*> OnCreated() const {
    if constexpr (std::same_as<Cell, Engine::SceneObject>) {
      return created_;
    } else {
      return created_.Select([](Engine::SceneObject* cell) { return &cell->Require<Cell>(); });
    }
  }

  [[nodiscard]] bool IsInfinite() const { return isInfinite_; }
  void SetIsInfinite(bool isInfinite) { isInfinite_ = isInfinite; }
  [[nodiscard]] int SpawnCount() const { return spawnCount_; }
  void SetSpawnCount(int count) { spawnCount_ = count; }
  /// -1 for a list without end.
  [[nodiscard]] int TotalCount() const;

  /// The view that moves the cells: its position, its axes and its drags.
  [[nodiscard]] Engine::RecyclingScrollView& Scroll() const { return Object().Require<Engine::RecyclingScrollView>(); }
  /// The parent of the cells in sight.
  [[nodiscard]] Engine::SceneObject& Content() const { return Scroll().Content(); }

 private:
  using Fill = std::function<void(Engine::SceneObject& cell, int index)>;

  template <class Entry>
  static Fill Filler(ItemList<Entry> items) {
    return [items = std::make_shared<const ItemList<Entry>>(std::move(items))](Engine::SceneObject& cell, int index) {
      cell.Require<IItemView<Entry>>().Show(items->GetItem(index));
    };
  }

  void Restart(Engine::TemplatePtr cell, Fill fill);
  void DestroyCells();
  Engine::SceneObject& CreateCell(const Engine::Template& source);

  Engine::SceneObject& GetObject(int) override { return pool_->Take(); }
  void ProvideData(Engine::SceneObject& cell, int index) override;
  void ReturnObject(Engine::SceneObject& cell) override { pool_->Return(cell); }

  Engine::Field<bool> isInfinite_{this, "isInfinite", true};
  Engine::Field<int> spawnCount_{this, "spawnCount", 10};
  std::optional<Engine::ObjectPool> pool_;
  std::vector<Engine::Handle<Engine::SceneObject>> cells_;
  Fill fill_;
  Subject<Engine::SceneObject*> created_;
};

}  // namespace Vorlan::App::ScrollRect
