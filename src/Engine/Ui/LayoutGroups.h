#pragma once

#include <optional>
#include <vector>

#include "Engine/Ui/Layout.h"

namespace Vorlan::Engine {

/// Where the children go along a row or column that has room to spare. `Between` puts the room between them.
VORLAN_ENUM(Justify, Start, Center, End, Between);

/// What rows and columns share. `justify` works along the line and `align` across it.
class LineLayout : public Component, public ILayoutGroup {
 public:
  [[nodiscard]] float Gap() const { return gap_; }
  void SetGap(float gap);
  [[nodiscard]] const Insets& Padding() const { return padding_; }
  void SetPadding(const Insets& padding);
  void SetJustify(Justify justify);

 protected:
  struct Span {
    float start = 0;
    float length = 0;
  };

  explicit LineLayout(Alignment align) : align_(this, "align", align) {}

  [[nodiscard]] float GapsBetween(std::size_t count) const;
  /// Shares out `room`: growing children split what the others leave, but keep their least size.
  [[nodiscard]] std::vector<Span> Distribute(const std::vector<SceneObject*>& children, std::vector<float> lengths, float room,
                                             float Vector2::* axis) const;
  /// The child's place across the line; `isFixed` keeps it from stretching.
  [[nodiscard]] Span Across(const SceneObject& child, float preferred, bool isFixed, float room) const;

 private:
  Field<float> gap_{this, "gap"};
  Field<Insets> padding_{this, "padding"};
  Field<Justify> justify_{this, "justify"};
  Field<Alignment> align_;
};

/// Lays its children out from left to right, centred vertically. When they do not fit, those without a width give way, and
/// those with a width and a smaller `minWidth` down to that.
class Row final : public LineLayout {
 public:
  Row() : LineLayout(Alignment::Center) {}

  [[nodiscard]] float PreferredWidth() const override;
  [[nodiscard]] float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  [[nodiscard]] std::vector<Span> Along(const std::vector<SceneObject*>& children, float width) const;
};

/// Lays its children out from top to bottom, as wide as itself.
class Column final : public LineLayout {
 public:
  Column() : LineLayout(Alignment::Stretch) {}

  [[nodiscard]] float PreferredWidth() const override;
  [[nodiscard]] float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  [[nodiscard]] Span Horizontal(SceneObject& child, float width) const;
};

/// Lays its children out in equal cells, row by row. Without `columns` a row takes as many as fit, and with `minCellWidth`
/// the cells narrow down to it where that fits one more; without `cell` the columns share the width, or the cells are as
/// large as the largest child. With `centerLastRow` a last row of fewer cells stands in the middle of the rows above it.
class Grid final : public Component, public ILayoutGroup {
 public:
  [[nodiscard]] Vector2 CellSize() const { return Measure(Object().Size().x).cell; }
  void SetCellSize(Vector2 size);
  [[nodiscard]] Vector2 Gap() const { return gap_; }
  void SetGap(Vector2 gap);
  void SetColumns(int columns);

  [[nodiscard]] float PreferredWidth() const override;
  [[nodiscard]] float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  struct Metrics {
    std::vector<SceneObject*> children;
    Vector2 cell;
    int columns = 1;
  };

  [[nodiscard]] float NaturalCellWidth() const;
  [[nodiscard]] Metrics Measure(float width) const;

  Field<std::optional<Vector2>> cell_{this, "cell"};
  Field<int> columns_{this, "columns"};
  Field<float> minCellWidth_{this, "minCellWidth"};
  Field<Vector2> gap_{this, "gap"};
  Field<Insets> padding_{this, "padding"};
  Field<Justify> justify_{this, "justify"};
  Field<bool> centerLastRow_{this, "centerLastRow"};
};

/// The length of `count` cells with gaps between them.
[[nodiscard]] float LengthOfCells(int count, float cell, float gap);
/// How many cells fit into `room`; at least one.
[[nodiscard]] int CellsThatFit(float room, float cell, float gap);

}  // namespace Vorlan::Engine
