#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Engine/Ui/ScrollView.h"

namespace Vorlan::Engine {

/// Supplies, fills and takes back the cells of a `RecyclingScrollView`.
class ICellSource {
 public:
  virtual SceneObject& GetObject(int index) = 0;
  virtual void ProvideData(SceneObject& cell, int index) = 0;
  /// Must switch the cell off, move it away or destroy it.
  virtual void ReturnObject(SceneObject& cell) = 0;

 protected:
  ~ICellSource() = default;
};

/// A vertical or horizontal list or grid of any length that keeps only the cells in sight, as children of its content in
/// the order of their indexes. All cells are as large as the first one; across the axis, those without a size share the room.
/// With `sizeEachCell`, a finite list of one cell to a line gives each cell the length that it asks for once filled: it fills
/// one cell with every entry to measure them, so keep it to lists of a page or so. A finite vertical list with a `maxHeight`
/// is as tall as its cells and paddings, up to that, once it has been filled.
class RecyclingScrollView final : public ScrollView {
 public:
  /// As a total count: cells without end, in both directions.
  static constexpr int Endless = -1;

  /// `source` is a component, or outlives the view.
  void SetSource(ICellSource& source) { source_ = &source; }
  [[nodiscard]] int TotalCount() const { return totalCount_; }
  /// Takes effect with the next refill or refresh.
  void SetTotalCount(int count) { nextTotalCount_ = count; }

  /// Gives back all cells and makes new ones, with the cell `firstIndex` at the start of the view as far as the ends allow.
  void RefillCells(int firstIndex = 0);
  /// Fills the cells in sight again, keeping the position.
  void RefreshCells();
  /// Null for a cell that is out of sight.
  [[nodiscard]] SceneObject* CellAt(int index) const;

 private:
  /// Sizes and positions here have the scrolling axis as y, whichever it is.
  struct Metrics {
    Vector2 cell;
    Vector2 gap;
    Vector2 origin;
    float endPadding = 0;
    int perLine = 1;
    /// Where each cell starts from the origin, and after the last where it would start next; empty while each is as long as
    /// `cell`.
    std::vector<float> starts;

    [[nodiscard]] float StartOf(int index) const;
    [[nodiscard]] float LengthOf(int index) const;
  };

  void OnRectResized() override;
  void OnMoved() override { ShowCellsInSight(); }
  [[nodiscard]] Vector2 MeasureContent(Vector2 view) const override;
  [[nodiscard]] float ContentHeight(float width) const override;
  /// Along the axis, from the start of the first padding to the end of the last.
  [[nodiscard]] float ContentLength() const;
  [[nodiscard]] bool IsEndless() const override { return totalCount_ < 0; }

  [[nodiscard]] Vector2 Turned(Vector2 value) const;
  [[nodiscard]] Metrics Measure(SceneObject& sample) const;
  /// Fills the sample with each entry in turn, and then again with its own.
  [[nodiscard]] std::vector<float> MeasureEach(SceneObject& sample, const Metrics& metrics) const;
  void Remeasure();
  void ShowCellsInSight();
  void AddCell(int index);
  void PlaceCell(SceneObject& cell, int index) const;
  void ReturnCellsOutside(int begin, int end);

  Field<Vector2> gap_{this, "gap"};
  Field<Insets> padding_{this, "padding"};
  /// Cells side by side across the axis; 0 is as many as fit, centred.
  Field<int> perLine_{this, "perLine", 1};
  Field<bool> sizeEachCell_{this, "sizeEachCell"};
  ICellSource* source_ = nullptr;
  int totalCount_ = 0;
  int nextTotalCount_ = 0;
  std::optional<Metrics> metrics_;
  std::map<int, Handle<SceneObject>> cells_;
  /// A cell that lays itself out while it is measured must not start another measuring.
  bool isMeasuring_ = false;
};

}  // namespace Vorlan::Engine
