/*
 * Keeps objects for only the entries in sight of a list or grid, borrowing them from a cell source
 * and giving them back once they leave. RefillCells and RefreshCells adopt the pending count and
 * run Remeasure, which sizes the cells after a sample and places them. Later moves go through
 * ShowCellsInSight, which returns cells before it adds others, so that a source can reuse them.
 * Measuring works with y along the scrolling axis; Turned converts on the way in and out.
 */
#include "Engine/Ui/RecyclingScrollView.h"

#include <algorithm>
#include <limits>

#include "Core/Log.h"
#include "Engine/Ui/LayoutGroups.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(RecyclingScrollView);

namespace {

// Rounds down rather than toward zero, which the negative indexes of an endless list need: with 3
// to a line, -1 is on line -1, where integer division would give 0.
int LineOf(int index, int perLine) { return FloorToInt(static_cast<double>(index) / perLine); }

}  // namespace

float RecyclingScrollView::Metrics::StartOf(int index) const {
  if (starts.empty()) return static_cast<float>(LineOf(index, perLine)) * (cell.y + gap.y);
  return starts[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(starts.size()) - 1))];
}

float RecyclingScrollView::Metrics::LengthOf(int index) const {
  if (starts.empty()) return cell.y;
  // `starts` has one entry more than there are cells, so the last cell is at size - 2. Starts of
  // 0, 50 and 90 with a gap of 10 mean lengths of 40 and 30.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(starts.size()) - 2));
  return starts[at + 1] - starts[at] - gap.y;
}

Vector2 RecyclingScrollView::Turned(Vector2 value) const {
  return Axis() == ScrollAxis::Horizontal ? Vector2{value.y, value.x} : value;
}

void RecyclingScrollView::RefillCells(int firstIndex) {
  ReturnCellsOutside(0, 0);
  metrics_.reset();
  RefreshCells();
  SetOffset(metrics_ ? Turned({0, metrics_->StartOf(firstIndex)}) : Vector2{});
}

void RecyclingScrollView::RefreshCells() {
  if (!source_) Fail("{} has no source of cells.", Object().Path());
  totalCount_ = nextTotalCount_;
  if (!IsEndless()) ReturnCellsOutside(0, totalCount_);
  for (const auto& [index, cell] : std::map(cells_)) {
    if (cell) source_->ProvideData(*cell, index);
  }
  Remeasure();
}

SceneObject* RecyclingScrollView::CellAt(int index) const {
  const auto cell = cells_.find(index);
  return cell == cells_.end() ? nullptr : cell->second.Get();
}

void RecyclingScrollView::OnRectResized() {
  if (source_) Remeasure();
}

void RecyclingScrollView::Remeasure() {
  if (isMeasuring_) return;
  struct Unflag {
    bool& flag;
    ~Unflag() { flag = false; }
  } const unflag{isMeasuring_ = true};
  if (cells_.empty() && totalCount_ != 0) AddCell(0);
  Layout::Rebuild(Object());
  if (SceneObject* sample = cells_.empty() ? nullptr : cells_.begin()->second.Get()) metrics_ = Measure(*sample);
  for (const auto& [index, cell] : cells_) {
    if (cell) PlaceCell(*cell, index);
  }
  // The content's length follows from the new metrics, so the layout runs again before the offset
  // decides which cells are in sight.
  Object().MarkLayoutDirty();
  Layout::Rebuild(Object());
  ShowCellsInSight();
}

RecyclingScrollView::Metrics RecyclingScrollView::Measure(SceneObject& sample) const {
  const bool isHorizontal = Axis() == ScrollAxis::Horizontal;
  const Vector2 before = Turned({padding_->left, padding_->top});
  const Vector2 after = Turned({padding_->right, padding_->bottom});
  const float room = Turned(Object().Size()).x - before.x - after.x;
  const float width = Layout::PreferredWidth(sample);

  Metrics metrics{.cell = Turned({width, Layout::PreferredHeight(sample, width)}), .gap = Turned(gap_), .endPadding = after.y};
  metrics.perLine = perLine_ > 0 ? *perLine_ : CellsThatFit(room, metrics.cell.x, metrics.gap.x);
  if (perLine_ > 0 && !(isHorizontal ? sample.Hints().height : sample.Hints().width)) {
    // The cells and the gaps between them fill the room exactly: 320 with a gap of 10 and 3 to a
    // line gives 330 / 3 - 10 = 100.
    metrics.cell.x = (room + metrics.gap.x) / static_cast<float>(perLine_) - metrics.gap.x;
    if (!isHorizontal) metrics.cell.y = Layout::PreferredHeight(sample, metrics.cell.x);
  }
  metrics.origin = before + Vector2{(room - LengthOfCells(metrics.perLine, metrics.cell.x, metrics.gap.x)) / 2, 0};
  if (sizeEachCell_ && metrics.perLine == 1 && !IsEndless()) {
    float start = 0;
    for (const float length : MeasureEach(sample, metrics)) {
      metrics.starts.push_back(start);
      start += length + metrics.gap.y;
    }
    metrics.starts.push_back(start);
  }
  // ShowCellsInSight divides by this step, and one near zero would ask for a huge number of cells.
  if (metrics.starts.empty() && metrics.cell.y + metrics.gap.y < 1) Fail("The cell {} needs a size.", sample.Path());
  return metrics;
}

std::vector<float> RecyclingScrollView::MeasureEach(SceneObject& sample, const Metrics& metrics) const {
  const bool isHorizontal = Axis() == ScrollAxis::Horizontal;
  // The loop below overwrites the sample's contents, so its own index is kept for refilling it.
  int sampleIndex = 0;
  for (const auto& [index, cell] : cells_) {
    if (cell.Get() == &sample) sampleIndex = index;
  }
  std::vector<float> lengths;
  for (int index = 0; index < totalCount_; ++index) {
    // The cell fills at the breadth that it will have, for one whose length follows from how its contents wrap.
    const Vector2 size = Turned({metrics.cell.x, metrics.cell.y});
    Layout::Place(sample, {0, 0, size.x, size.y});
    source_->ProvideData(sample, index);
    lengths.push_back(isHorizontal ? Layout::PreferredWidth(sample) : Layout::PreferredHeight(sample, metrics.cell.x));
  }
  source_->ProvideData(sample, sampleIndex);
  return lengths;
}

float RecyclingScrollView::ContentLength() const {
  const int lines = LineOf(totalCount_ - 1, metrics_->perLine) + 1;
  // The last start includes a gap that no cell follows: 90 - 10 leaves 80, for cells of 40 and 30
  // with 10 between them.
  const float cells = metrics_->starts.empty() ? LengthOfCells(lines, metrics_->cell.y, metrics_->gap.y)
                                               : std::max(metrics_->starts.back() - metrics_->gap.y, 0.0F);
  return metrics_->origin.y + cells + metrics_->endPadding;
}

Vector2 RecyclingScrollView::MeasureContent(Vector2 view) const {
  if (!metrics_ || IsEndless()) return view;
  return Turned({Turned(view).x, std::max(ContentLength(), Turned(view).y)});
}

// Before its first cell is measured, a list takes only its paddings; filled, it asks again.
float RecyclingScrollView::ContentHeight(float /*width*/) const {
  // ScrollView::PreferredHeight takes the lesser of this and `maxHeight`, so an endless vertical
  // list asks for all of `maxHeight`.
  if (IsEndless()) return std::numeric_limits<float>::infinity();
  return metrics_ ? ContentLength() : padding_->top + padding_->bottom;
}

void RecyclingScrollView::ShowCellsInSight() {
  if (!metrics_) return;
  const float start = Turned(Offset()).y - metrics_->origin.y;
  const float stop = start + std::max(Turned(Object().Size()).y, 1.0F);
  int begin = 0;
  int end = 0;
  if (const auto& starts = metrics_->starts; !starts.empty()) {
    // The cells from the last that starts at or before the top to the last that starts above the bottom.
    const auto last = starts.end() - 1;
    // With starts of 0, 50 and 90, a view that begins at 55 begins with cell 1. Ahead of the first
    // cell this is -1, which is raised to 0 below.
    begin = static_cast<int>(std::upper_bound(starts.begin(), last, start) - starts.begin()) - 1;
    end = static_cast<int>(std::lower_bound(starts.begin(), last, stop) - starts.begin());
  } else {
    const float step = metrics_->cell.y + metrics_->gap.y;
    begin = FloorToInt(start / step) * metrics_->perLine;
    end = CeilToInt(stop / step) * metrics_->perLine;
  }
  if (!IsEndless()) {
    begin = std::max(begin, 0);
    end = std::min(end, totalCount_);
  }
  ReturnCellsOutside(begin, end);
  for (int index = begin; index < end; ++index) {
    if (!cells_.contains(index)) AddCell(index);
  }
}

void RecyclingScrollView::AddCell(int index) {
  SceneObject& cell = source_->GetObject(index);
  cell.SetParent(&Content());
  const auto entry = cells_.emplace(index, cell).first;
  // The map is sorted by index, so the distance from its beginning is the cell's place among its
  // siblings.
  cell.SetSiblingIndex(static_cast<int>(std::distance(cells_.begin(), entry)));
  if (metrics_) PlaceCell(cell, index);
  source_->ProvideData(cell, index);
}

void RecyclingScrollView::PlaceCell(SceneObject& cell, int index) const {
  const int line = LineOf(index, metrics_->perLine);
  const auto across = static_cast<float>(index - line * metrics_->perLine);
  const Vector2 corner =
      Turned(metrics_->origin + Vector2{across * (metrics_->cell.x + metrics_->gap.x), metrics_->StartOf(index)});
  const Vector2 size = Turned({metrics_->cell.x, metrics_->LengthOf(index)});
  Layout::Place(cell, {corner.x, corner.y, size.x, size.y});
  cell.MarkLayoutDirty();
}

void RecyclingScrollView::ReturnCellsOutside(int begin, int end) {
  for (const auto& [index, cell] : std::map(cells_)) {
    if (index >= begin && index < end) continue;
    // Erased before the source is told, so CellAt no longer finds the cell during that call. The
    // loop runs over a copy because of this.
    cells_.erase(index);
    if (cell) source_->ReturnObject(*cell);
  }
}

}  // namespace Vorlan::Engine
