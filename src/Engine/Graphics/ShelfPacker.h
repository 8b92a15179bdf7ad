#pragma once

#include <map>
#include <optional>

namespace Vorlan::Engine {

/// Hands out rectangles of a square page, side by side on shelves of like heights, and takes them back. Once the page has no
/// row left for a new shelf, a rectangle goes on a taller one.
class ShelfPacker {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
  };

  explicit ShelfPacker(int side) : side_(side), rows_(side) {}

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

  int side_;
  Gaps rows_;
  std::map<int, Shelf> shelves_;
};

}  // namespace Vorlan::Engine
