/*
 * Measures and places the flowing children of rows, columns and grids. Rows and columns share
 * `Distribute`, which sets lengths and starts along the line, and `Across`, which does so for one
 * child on the other axis. Widths are settled before heights, since a child's height is asked for
 * at its width. Measuring and arranging go through the same helpers, so that the height a group
 * asks for suits the widths it then hands out. The setters mark the layout dirty, as an unchanged
 * object is skipped.
 */
#include "Engine/Ui/LayoutGroups.h"

#include <algorithm>
#include <numeric>

namespace Vorlan::Engine {

VORLAN_COMPONENT(Row);
VORLAN_COMPONENT(Column);
VORLAN_COMPONENT(Grid);

namespace {

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0F); }

/// The share of the spare room that lies before the first child.
float Lead(Justify justify) { return justify == Justify::Center ? 0.5F : justify == Justify::End ? 1 : 0; }

// Replaces the lengths of the children that grow by their shares of what the others leave. With
// room 300, one child of 100 and two that grow by 1 with least lengths 150 and 0, 200 is left: the
// first takes max(100, 150) = 150 and the second the remaining 50. `room` must already exclude the
// gaps.
void Grow(const std::vector<SceneObject*>& children, std::vector<float>& lengths, float room, float Vector2::* axis) {
  std::vector<std::size_t> growing;
  float shares = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float grow = children[i]->Hints().grow;
    shares += grow;
    if (grow > 0) {
      growing.push_back(i);
    } else {
      room -= lengths[i];
    }
  }
  // Those that need the most for their share go first, so that the others split what is really left.
  const auto need = [&](std::size_t i) { return children[i]->Hints().minSize.*axis / children[i]->Hints().grow; };
  std::stable_sort(growing.begin(), growing.end(), [&](std::size_t a, std::size_t b) { return need(a) > need(b); });
  for (const std::size_t i : growing) {
    const LayoutHints& hints = children[i]->Hints();
    // Where the least lengths exceed the room, they win and the children overflow.
    lengths[i] = std::max(room * hints.grow / shares, hints.minSize.*axis);
    room -= lengths[i];
    shares -= hints.grow;
  }
}

// Narrows children in proportion to what each can give up. Widths 160 and 100 with least widths of
// 40 in a room of 200 have an excess of 60 and slacks of 120 and 60, so each gives a third of its
// slack and they become 120 and 80.
void Shrink(const std::vector<SceneObject*>& children, std::vector<float>& widths, float room) {
  std::vector<float> slack;
  float excess = -room;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutHints& hints = children[i]->Hints();
    // A growing child counts with its least width alone, because `Grow` replaces its length later.
    excess += hints.grow > 0 ? hints.minSize.x : widths[i];
    // A given width gives way only down to a least width given with it.
    const bool isFixed = hints.width && hints.minSize.x <= 0;
    slack.push_back(isFixed || hints.grow > 0 ? 0 : std::max(widths[i] - hints.minSize.x, 0.0F));
  }
  const float totalSlack = Sum(slack);
  if (excess <= 0 || totalSlack <= 0) return;
  // The cap at 1 stops each child at its least width; any excess beyond that overflows.
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] -= slack[i] * std::min(excess / totalSlack, 1.0F);
}

}  // namespace

// Three cells of 50 with a gap of 10 take 3 * 60 - 10 = 170. A cell of 0 leaves the gaps alone,
// which `GapsBetween` relies on.
float LengthOfCells(int count, float cell, float gap) { return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0; }

int CellsThatFit(float room, float cell, float gap) {
  constexpr float RoundingSlack = 0.01F;
  // The last cell needs no gap after it, so one is added to the room: 170 gives 180 / 60 = 3
  // cells. The slack keeps a rounding error from costing a column, and the result is at least 1,
  // so callers may divide by it.
  return cell + gap > 0 ? std::max(FloorToInt((room + gap + RoundingSlack) / (cell + gap)), 1) : 1;
}

void LineLayout::SetGap(float gap) {
  gap_ = gap;
  Object().MarkLayoutDirty();
}

void LineLayout::SetPadding(const Insets& padding) {
  padding_ = padding;
  Object().MarkLayoutDirty();
}

void LineLayout::SetJustify(Justify justify) {
  justify_ = justify;
  Object().MarkLayoutDirty();
}

float LineLayout::GapsBetween(std::size_t count) const { return LengthOfCells(static_cast<int>(count), 0, gap_); }

std::vector<LineLayout::Span> LineLayout::Distribute(const std::vector<SceneObject*>& children, std::vector<float> lengths,
                                                     float room, float Vector2::* axis) const {
  // `room` arrives with the gaps still in it, so callers must not take them off first.
  room -= GapsBetween(children.size());
  Grow(children, lengths, room, axis);
  const float spare = room - Sum(lengths);
  // Three children of 60 in a room of 300 with a gap of 10 leave 100 to spare, so each gap becomes
  // 60 and the starts are 0, 120 and 240. A single child is excluded, as there is no gap to divide
  // by, and stays at the start.
  const bool spreads = justify_ == Justify::Between && children.size() > 1 && spare > 0;
  const float gap = gap_ + (spreads ? spare / static_cast<float>(children.size() - 1) : 0);

  std::vector<Span> spans;
  // When the children overflow, the spare room is negative: centred with -40, they begin at -20
  // and overhang both ends equally.
  float start = spare * Lead(justify_);
  for (const float length : lengths) {
    spans.push_back({start, length});
    start += length + gap;
  }
  return spans;
}

LineLayout::Span LineLayout::Across(const SceneObject& child, float preferred, bool isFixed, float room) const {
  const Alignment alignment = child.Hints().alignSelf.value_or(align_);
  // A given size holds even against stretching or too little room; any other is kept within the
  // room.
  const float length = isFixed ? preferred : alignment == Alignment::Stretch ? room : std::min(preferred, room);
  const float lead = alignment == Alignment::Center ? 0.5F : alignment == Alignment::End ? 1 : 0;
  return {(room - length) * lead, length};
}

float Row::PreferredWidth() const {
  const auto children = Layout::FlowingChildren(Object());
  float width = Padding().Horizontal() + GapsBetween(children.size());
  float shares = 0;
  float widestShare = 0;
  for (SceneObject* child : children) {
    const float grow = child->Hints().grow;
    shares += grow;
    if (grow > 0) {
      widestShare = std::max(widestShare, Layout::PreferredWidth(*child) / grow);
    } else {
      width += Layout::PreferredWidth(*child);
    }
  }
  // Growing children get widths in proportion to their hints, so the neediest share sets the
  // scale: 100 at grow 1 and 120 at grow 2 ask for 3 * 100 = 300, not 220.
  return width + shares * widestShare;
}

std::vector<LineLayout::Span> Row::Along(const std::vector<SceneObject*>& children, float width) const {
  const float room = width - Padding().Horizontal();
  std::vector<float> widths;
  for (SceneObject* child : children) widths.push_back(Layout::PreferredWidth(*child));
  // `Shrink` has to run before the spare room is shared out, and wants the room without gaps,
  // whereas `Distribute` subtracts them itself.
  Shrink(children, widths, room - GapsBetween(children.size()));
  return Distribute(children, std::move(widths), room, &Vector2::x);
}

float Row::PreferredHeight(float width) const {
  const auto children = Layout::FlowingChildren(Object());
  // Heights are taken at the widths that the children will really get, as narrower text may wrap
  // into more lines.
  const auto spans = Along(children, width);
  float height = 0;
  for (std::size_t i = 0; i < children.size(); ++i)
    height = std::max(height, Layout::PreferredHeight(*children[i], spans[i].length));
  return height + Padding().Vertical();
}

void Row::Arrange() {
  const Vector2 size = Object().Size();
  const auto children = Layout::FlowingChildren(Object());
  const auto spans = Along(children, size.x);
  for (std::size_t i = 0; i < children.size(); ++i) {
    SceneObject& child = *children[i];
    const Span x = spans[i];
    const Span y =
        Across(child, Layout::PreferredHeight(child, x.length), child.Hints().height.has_value(), size.y - Padding().Vertical());
    Layout::Place(child, {Padding().left + x.start, Padding().top + y.start, x.length, y.length});
  }
}

float Column::PreferredWidth() const {
  float width = 0;
  for (SceneObject* child : Layout::FlowingChildren(Object())) width = std::max(width, Layout::PreferredWidth(*child));
  return width + Padding().Horizontal();
}

LineLayout::Span Column::Horizontal(SceneObject& child, float width) const {
  // The child's own height has to be asked for at this width, both when measuring and when
  // arranging.
  return Across(child, Layout::PreferredWidth(child), child.Hints().width.has_value(), width - Padding().Horizontal());
}

float Column::PreferredHeight(float width) const {
  const auto children = Layout::FlowingChildren(Object());
  float height = Padding().Vertical() + GapsBetween(children.size());
  for (SceneObject* child : children) height += Layout::PreferredHeight(*child, Horizontal(*child, width).length);
  return height;
}

void Column::Arrange() {
  const Vector2 size = Object().Size();
  const auto children = Layout::FlowingChildren(Object());
  std::vector<float> heights;
  for (SceneObject* child : children) heights.push_back(Layout::PreferredHeight(*child, Horizontal(*child, size.x).length));
  // A column does not shrink its children as a row does; those too tall for it overflow.
  const auto spans = Distribute(children, std::move(heights), size.y - Padding().Vertical(), &Vector2::y);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Span x = Horizontal(*children[i], size.x);
    Layout::Place(*children[i], {Padding().left + x.start, Padding().top + spans[i].start, x.length, spans[i].length});
  }
}

void Grid::SetCellSize(Vector2 size) {
  cell_ = size;
  Object().MarkLayoutDirty();
}

void Grid::SetGap(Vector2 gap) {
  gap_ = gap;
  Object().MarkLayoutDirty();
}

void Grid::SetColumns(int columns) {
  columns_ = columns;
  Object().MarkLayoutDirty();
}

float Grid::NaturalCellWidth() const {
  if (*cell_) return (*cell_)->x;
  float width = 0;
  for (SceneObject* child : Layout::FlowingChildren(Object())) width = std::max(width, Layout::PreferredWidth(*child));
  return width;
}

Grid::Metrics Grid::Measure(float width) const {
  const float room = width - padding_->Horizontal();
  // Without a given cell size the height starts at 0 and is found below from the children.
  Metrics metrics{Layout::FlowingChildren(Object()), cell_->value_or(Vector2{NaturalCellWidth(), 0})};
  metrics.columns = columns_ > 0 ? *columns_ : CellsThatFit(room, metrics.cell.x, gap_->x);
  if (columns_ <= 0 && minCellWidth_ > 0) {
    // Cells narrow, down to their least width, where that makes room for another column.
    const int columns = CellsThatFit(room, std::min<float>(minCellWidth_, metrics.cell.x), gap_->x);
    if (columns > metrics.columns) {
      metrics.columns = columns;
      // The columns fill the room exactly. With room 300, gap 10, cells of 140 and a least width
      // of 90, two columns become three of 310 / 3 - 10 = 93.3.
      metrics.cell.x = (room + gap_->x) / static_cast<float>(columns) - gap_->x;
    }
  }
  // A given cell size keeps its height, and with a fixed column count its width too. Otherwise the
  // width has to be final before the heights are measured.
  if (*cell_) return metrics;
  if (columns_ > 0) metrics.cell.x = (room + gap_->x) / static_cast<float>(columns_) - gap_->x;
  for (SceneObject* child : metrics.children)
    metrics.cell.y = std::max(metrics.cell.y, Layout::PreferredHeight(*child, metrics.cell.x));
  return metrics;
}

float Grid::PreferredWidth() const {
  // Without a column count the grid asks for room to put all children in one row.
  const int columns = columns_ > 0 ? *columns_ : static_cast<int>(Layout::FlowingChildren(Object()).size());
  return LengthOfCells(columns, NaturalCellWidth(), gap_->x) + padding_->Horizontal();
}

float Grid::PreferredHeight(float width) const {
  const Metrics metrics = Measure(width);
  // Rounds up: seven children in three columns need (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(metrics.children.size()) + metrics.columns - 1) / metrics.columns;
  return LengthOfCells(rows, metrics.cell.y, gap_->y) + padding_->Vertical();
}

void Grid::Arrange() {
  const float width = Object().Size().x;
  const auto [children, cell, columns] = Measure(width);
  const int count = static_cast<int>(children.size());
  // `Between` spreads all columns over the width even if there are fewer children; the other modes
  // align only the columns in use.
  const int used = justify_ == Justify::Between ? columns : std::min(columns, count);
  const float spare = width - padding_->Horizontal() - LengthOfCells(used, cell.x, gap_->x);
  Vector2 step = cell + gap_;
  if (justify_ == Justify::Between && columns > 1) step.x += spare / static_cast<float>(columns - 1);

  const Vector2 origin{padding_->left + spare * Lead(justify_), padding_->top};
  // A short last row moves by half the cells that it lacks.
  const int lastRow = (count - 1) / columns;
  // Five children in three columns leave two in the last row, so one cell is lacking and that row
  // moves by half a step. With no children the loop below does not run.
  const int lacking = count > 0 && centerLastRow_ && justify_ != Justify::Between ? used - (count - lastRow * columns) : 0;
  for (int i = 0; i < count; ++i) {
    Vector2 corner = origin + step * Vector2{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    if (i / columns == lastRow) corner.x += step.x * static_cast<float>(lacking) / 2;
    Layout::Place(*children[static_cast<std::size_t>(i)], {corner.x, corner.y, cell.x, cell.y});
  }
}

}  // namespace Vorlan::Engine
