#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Vorlan::Engine {

/// Hands out rectangles of a square page, side by side on shelves of like heights, and takes them back. The page is cut into
/// lanes side by side, each with shelves of its own, so that pictures of many heights find rows for their shelves and no shelf
/// is much wider than what it holds. Once no lane has a row left for a new shelf, a rectangle goes on a taller one.
class ShelfPacker {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
  };

  /// `lane` is the width of a lane, and the widest rectangle taken.
  ShelfPacker(int side, int lane);

  std::optional<Cell> Allocate(int width, int height);
  void Free(const Cell& cell);

 private:
  /// The free stretches of a line, merged where they touch.
  class Gaps {
   public:
    explicit Gaps(int length) : lengths_{{0, length}} {}
    std::optional<int> Take(int length);
    /// Answers the length of the gap that the stretch has become part of.
    int Return(int start, int length);

   private:
    std::map<int, int> lengths_;
  };

  struct Shelf {
    int height;
    Gaps columns;
  };

  /// A shelf by the lane's left edge and its top.
  using Place = std::pair<int, int>;

  int lane_;
  std::vector<Gaps> rows_;
  std::map<Place, Shelf> shelves_;
};

}  // namespace Vorlan::Engine
