/*
 * Connects a recycling scroll view to a pool of cells: the view asks for a cell, the pool supplies
 * one, and `ProvideData` fills it through the stored `fill_`. `Restart` replaces the pool and its
 * cells, while `RefreshCells` keeps both.
 */
#include "App/ScrollRect/LoopScrollView.h"

#include "App/Context/Context.h"

namespace Vorlan::App::ScrollRect {

using Engine::SceneObject;

VORLAN_COMPONENT(LoopScrollView);

int LoopScrollView::TotalCount() const {
  if (spawnCount_ <= 0) return 0;
  return isInfinite_ ? Engine::RecyclingScrollView::Endless : *spawnCount_;
}

void LoopScrollView::Restart(Engine::TemplatePtr cell, Fill fill) {
  if (pool_) DestroyCells();
  fill_ = std::move(fill);
  pool_.emplace(Object(), [this, cell = std::move(cell)]() -> SceneObject& { return CreateCell(*cell); });
  Scroll().SetSource(*this);
  Scroll().SetTotalCount(TotalCount());
  Scroll().RefillCells();
}

// The next template may be another, and those who wait for `OnCreated` must meet every cell.
void LoopScrollView::DestroyCells() {
  // With a total of zero, the refill makes the view give up its cells before they are destroyed.
  Scroll().SetTotalCount(0);
  Scroll().RefillCells();
  for (const auto& cell : std::exchange(cells_, {})) {
    if (cell) cell->Destroy();
  }
}

SceneObject& LoopScrollView::CreateCell(const Engine::Template& source) {
  SceneObject& cell = source.Instantiate({.parent = &Content(), .container = Context::Context::ContainerOf(Object())});
  cells_.emplace_back(cell);
  created_.OnNext(&cell);
  return cell;
}

void LoopScrollView::RefreshCells() {
  if (!pool_) return;
  Scroll().SetTotalCount(TotalCount());
  Scroll().RefreshCells();
}

void LoopScrollView::ProvideData(SceneObject& cell, int index) {
  const int count = spawnCount_;
  const Fill fill = fill_;  // A cell may replace the entries while it shows one.
  // Wraps an endless list's index into the entries: with 10 entries, -1 gives (-1 + 10) % 10 = 9
  // and 23 gives 3.
  if (count > 0) fill(cell, (index % count + count) % count);
}

}  // namespace Vorlan::App::ScrollRect
