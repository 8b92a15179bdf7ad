#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Graphics/Polygon.h"
#include "Engine/Graphics/Texture.h"

namespace Vorlan::Engine {

/// How the raster of a picture too large for one texture is cut into square tiles, the last of a row or column shorter.
struct TileGrid {
  float scale = 0;
  PixelRect bounds;  ///< Of the whole raster.
  int side = 0;

  [[nodiscard]] int Columns() const { return (bounds.width + side - 1) / side; }
  [[nodiscard]] int Rows() const { return (bounds.height + side - 1) / side; }
  /// Its pixels in the raster, from the top left.
  [[nodiscard]] PixelRect Tile(int column, int row) const;
  /// The tiles that hold any of `shown`, in shares of the picture from its bottom left: the first column and row, and those
  /// past the last.
  [[nodiscard]] std::array<int, 4> Covering(const Rect& shown) const;
};

/// Pixels of a picture's raster as they are drawn on the screen, cut along the sides of a convex clip.
struct RasterCut {
  float scale = 0;  ///< Of the raster.
  int width = 0;    ///< The screen's pixels that the cut covers.
  int height = 0;
  Vector2 origin;                ///< Where its top left lies on the raster, in the raster's pixels from their top left.
  Vector2 stretch{1, 1};         ///< The raster's pixels to each of the screen's.
  std::vector<HalfPlane> sides;  ///< In the screen's pixels from the cut's top left, y down.

  bool operator==(const RasterCut&) const = default;
};

/// A picture's pixels at one scale with the measure of their ink, ready to go up into a texture. A small raster comes bordered
/// and goes up in one piece, its raster keeping only the size, as a tile's does; a large one goes up as it is, and its border
/// as strips, as a bordered copy would cost as much memory again. `region` has all but where it lies.
struct Prepared {
  Raster raster;
  Bitmap bordered;
  TextureRegion region;
};

/// Makes the pixels of a picture, a tile or a cut at a scale, on whichever thread calls it.
[[nodiscard]] Prepared MakePixels(const Picture& picture, float scale);

/// A tile of a picture's raster as a picture of its own, which holds the whole weakly: a tile whose picture went while it was
/// being made comes out blank.
[[nodiscard]] std::shared_ptr<const Picture> MakeTile(const std::shared_ptr<const Picture>& whole, const TileGrid& grid,
                                                      int column, int row);
/// A picture's raster as a cut draws it, each pixel faded by as much as cutting along the sides would leave of it at the
/// pixel's middle, as a picture of its own. It holds the whole weakly, as a tile does.
[[nodiscard]] std::shared_ptr<const Picture> MakeCut(const std::shared_ptr<const Picture>& whole, RasterCut cut);
[[nodiscard]] bool IsTile(const Picture& picture);

/// The drawing that a picture is made from, which workers making pixels of it read: a sprite's, which its parts share, and
/// that of the sprite that a tile or a cut is of. None for other pictures, which may share anything.
[[nodiscard]] std::optional<std::string_view> DrawingOf(const Picture& picture);
/// The bytes that the pixels of a picture at a scale take as they are made and go up; none for one whose size is not told.
[[nodiscard]] std::size_t PixelBytesOf(const Picture& picture, float scale);

/// How soon pixels made aside are wanted.
enum class Urgency {
  Now,    ///< By a frame, or by one a frame or two on: made before what is readied further ahead.
  Ahead,  ///< By a moment that may come later: made after those wanted now, in the order asked for.
  /// By a screen after the coming one, such as the title's backdrop that the splash readies: made as those ahead are, but what
  /// waits for the coming screen does not wait for them.
  Later,
};

/// The threads that make pixels aside: a few, since each keeps fonts of its own for the drawings' texts while it lasts. A
/// worker lasts through the bursts of new drawings that a scene or a menu brings, and ends once none came for a while; then
/// what the burst freed in the heap goes back to the system too.
class RasterJobs {
 public:
  /// At most, however many processors there are.
  static constexpr int MostWorkers = 4;

  /// Begins the pixels of a picture at a scale, which the job holds until they are made.
  [[nodiscard]] static std::future<Prepared> Make(std::shared_ptr<const Picture> picture, float scale, Urgency urgency);
  /// Runs work that pictures need before they can be drawn, such as cutting a figure's parts out of its drawings, after what
  /// the workers were given before.
  static void RunAside(std::function<void()> job);
  /// Blocks until no pixels are being made aside, for a frame whose clock is not the wall's and would otherwise outrun them.
  static void WaitUntilIdle();
};

/// Whether pixels begun aside are there.
template <class T>
[[nodiscard]] bool IsReady(const std::future<T>& pixels) {
  return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace Vorlan::Engine
