#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "Core/Enum.h"
#include "Engine/Graphics/Affine.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/Polygon.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Graphics/Texture.h"

namespace Vorlan::Engine {

class RasterStore;
struct TileGrid;

VORLAN_ENUM(Blend, Normal, Additive);

/// The side that a partly filled picture grows from. The radial ones start at the top.
VORLAN_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

struct Fill {
  FillMethod method = FillMethod::Left;
  float amount = 1;

  bool operator==(const Fill&) const = default;
};

/// Where and how something is drawn.
struct Paint {
  Affine transform;         ///< From the caller's units to screen pixels; y is up in both.
  Color color{1, 1, 1, 1};  ///< Multiplies what is drawn.
  Blend blend = Blend::Normal;
  Fill fill;            ///< For boxes, sprites and panels.
  bool moving = false;  ///< Glides between pixels and shares textures between sizes, instead of being pixel-exact.

  bool operator==(const Paint&) const = default;
};

/// An opening in a cut-out. A radius of half the side makes a circle.
struct Hole {
  Rect rect;
  float radius = 0;
};

struct LinePoint {
  Vector2 position;
  float width = 1;
  Color color{1, 1, 1, 1};
};

/// The pieces that a clip cut from what was drawn inside it, kept from one frame to the next by the clip's owner, so that a
/// subtree that draws just as it did before is not cut again: along a rounded outline, cutting costs far more than drawing.
/// From the first difference in what is drawn inside, or in the clips around it, the rest is cut anew.
class ClipMemo {
 private:
  friend class DrawList;

  enum class StepKind : std::uint8_t { Polygon, Push, Pop };

  /// A polygon drawn, or a clip opened or closed, inside the remembered clip. The ends are running totals.
  struct Step {
    StepKind kind;
    const Texture* texture;
    bool opaque;  ///< Whether the texels that a polygon shows are.
    std::size_t cornerEnd;
    std::size_t sideEnd;
    std::size_t pieceEnd;
  };

  [[nodiscard]] std::span<const PolygonCorner> Corners(std::size_t step) const;
  [[nodiscard]] std::span<const HalfPlane> Sides(std::size_t step) const;
  /// Forgets the steps from `step` on.
  void Keep(std::size_t step);

  std::vector<HalfPlane> clip_;  ///< The planes of the clip and of all those around it.
  std::vector<Step> steps_;
  std::vector<PolygonCorner> corners_;
  std::vector<HalfPlane> sides_;
  std::vector<std::size_t> pieceEnds_;  ///< Where each piece ends in `pieceCorners_`.
  std::vector<PolygonCorner> pieceCorners_;
};

/// One frame's triangles, in drawing order. Clipping and blending are worked into the vertices, so a new batch starts only with
/// a change of texture or for a large picture that the device may draw more cheaply, and the small pictures share their
/// textures.
class DrawList {
 public:
  /// Screen pixels from the top left, a premultiplied colour and texture coordinates, as the graphics device takes them.
  struct Vertex {
    Vector2 position;
    std::array<std::uint8_t, 4> color;
    Vector2 uv;

    bool operator==(const Vertex&) const = default;
  };

  /// A run of triangles that the device draws alike: with one texture, and for large pictures that allow it, without blending
  /// or filtering, which a software renderer would otherwise do for each pixel.
  struct Batch {
    const Texture* texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// Every pixel drawn hides what lies beneath, so the device need not blend.
    bool opaque = false;
    /// Each pixel's centre falls on a texel's, so sampling the nearest texel gives what filtering would.
    bool exact = false;

    bool operator==(const Batch&) const = default;
  };

  DrawList(RasterStore& textures, Vector2 screenSize);

  void DrawBox(const Rect& rect, const Paint& paint);
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint);
  /// Stretches the middle of the sprite and keeps its border at one unit to the sprite pixel.
  void DrawSlicedSprite(const Sprite& sprite, const Rect& rect, const Paint& paint);
  /// Panels drawn one on another alike, as a card whose button is a card of the same size, are drawn together with what comes
  /// next: where together they hide what lies beneath, the middle that they share is drawn once, in the colour that they make
  /// together, and their rims as they are.
  void DrawPanel(const PanelStyle& style, const Rect& rect, const Paint& paint);
  void DrawText(const TextLayout& text, const TextInk& ink, const Rect& rect, const Paint& paint);
  /// A smooth-edged ribbon through the points. A sprite, if any, is stretched along it.
  void DrawLine(std::span<const LinePoint> points, const Paint& paint, const Sprite* sprite = nullptr);
  /// Covers `rect` with the paint's colour, except for the holes, which may overlap.
  void DrawCutOut(const Rect& rect, std::span<const Hole> holes, const Paint& paint);

  /// Until the matching `PopClip`, nothing is drawn outside `rect`, whose corners may be rounded. Clips nest. With a memo, what
  /// is drawn inside is cut only where it differs from the memo's last frame; within a clip that has one, others are ignored.
  void PushClip(const Rect& rect, const Affine& transform, float radius = 0, ClipMemo* memo = nullptr);
  void PopClip();
  /// Closes the clips that an interrupted caller left open.
  void DropClips();
  /// Whether nothing inside `rect` could show, so that the caller may skip it.
  [[nodiscard]] bool IsClippedAway(const Rect& rect, const Affine& transform) const;

  /// All that is drawn so far.
  [[nodiscard]] const std::vector<Batch>& Batches();
  /// The batches, without copying them, for a list that is done with.
  [[nodiscard]] std::vector<Batch> TakeBatches();
  /// Whether something opaque drawn over the whole screen has hidden all that was drawn before it.
  [[nodiscard]] bool IsCovered();
  /// Forgets all that is drawn, as a new list would have nothing.
  void Clear();

 private:
  struct Gradient;

  /// Which of a mask's nine slices to draw.
  enum class Slices : std::uint8_t { All, Rim, Middle };

  /// A panel drawn, how many times in a row, and the pixels of its shadow, fill and edge, looked up as it is drawn.
  struct Stack {
    PanelStyle style;
    Rect rect;
    Paint paint;
    int copies = 1;
    TextureRegion shadow;
    TextureRegion fill;
    TextureRegion edge;
  };

  /// What is known of an open clip's outline.
  struct ClipShape {
    Rect pixels;  ///< Round it.
    bool rounded = false;
  };

  /// A clip whose memo this frame either repeats, holding back the pieces until it has matched them all, or rewrites.
  struct Recording {
    ClipMemo& memo;
    std::size_t depth;  ///< How many clips are open while it is.
    std::size_t repeated = 0;
    bool rewrites = false;
    const Texture* heldTexture = nullptr;  ///< That of the last piece held back.
  };

  template <class Draw>
  void Filled(const Rect& rect, const Paint& paint, const Draw& draw);
  /// Draws the panels that wait, before anything else is.
  void DrawStack();
  void PushPolygonClip(std::span<const Vector2> points, const Affine& transform);
  /// With `uncut`, the slices lie inside the clips wherever they have ink, and are drawn without cutting; with `solidMiddle`,
  /// the middle slice's texels are opaque, whether or not the rest of the region's are. A `hollow` one's sides have ink only as
  /// far as `sideInk` in from the region's edge, in the units of its area, and are drawn only so far.
  void AddSlices(const TextureRegion& region, const SpriteBorder& border, const Rect& rect, const Affine& transform,
                 const Gradient& gradient, bool hollow = false, bool uncut = false, bool solidMiddle = false,
                 float sideInk = std::numeric_limits<float>::infinity(), Slices slices = Slices::All);
  /// The pixels of a mask for a panel drawn with `paint`.
  [[nodiscard]] TextureRegion MaskFor(PanelMask::Shape shape, const Paint& paint) const;
  /// Whether the mask, drawn with `gradient` over `rect`, hides the whole screen: all drawn before it need not be.
  [[nodiscard]] bool HidesTheScreen(PanelMask::Shape shape, const TextureRegion& region, const Rect& rect, const Paint& paint,
                                    const Gradient& gradient) const;
  void AddMask(PanelMask::Shape shape, const TextureRegion& region, const Rect& rect, const Paint& paint,
               const Gradient& gradient, bool uncut = false, Slices slices = Slices::All);
  void AddGlyphs(const TextLayout& text, int visible, Vector2 origin, float outline, const Paint& paint, const Color& color,
                 bool face);
  void AddQuad(const TextureRegion& region, const Rect& rect, const Affine& transform, const Color& color);
  /// A sprite too large for one texture, from those tiles of it that show.
  void AddTiles(const Sprite& sprite, const TileGrid& grid, const Rect& rect, float scale, const Paint& paint);
  /// With `opaque`, all the texels that the polygon shows are: where its colour is too, it hides what lies beneath.
  void AddPolygon(const Texture* texture, std::span<const PolygonCorner> corners, bool uncut = false, bool opaque = false);
  void Cut(const Texture* texture, std::span<const PolygonCorner> corners, std::size_t firstPlane, bool opaque);
  void Emit(const Texture* texture, std::span<const PolygonCorner> corners, bool opaque);
  /// The batch that the polygon goes into: the last one, unless the polygon cannot be drawn as it is, or is large enough to
  /// pay for a batch of its own that the device draws more cheaply.
  Batch& BatchFor(const Texture* texture, std::span<const PolygonCorner> corners, bool opaque);
  /// Whether the polygon just put at the end of the batch, from `first`, only adds light, the same as one before it does at the
  /// same place, which has then taken it in.
  bool TakenInByLight(Batch& batch, std::size_t first);
  /// Whether the step is the memo's next, and so may wait; otherwise it is written down, to be done now.
  bool Repeats(ClipMemo::StepKind kind, const Texture* texture, std::span<const PolygonCorner> corners,
               std::span<const HalfPlane> sides, bool opaque = false);
  /// Draws the pieces held back so far.
  void EmitRepeated();
  [[nodiscard]] TextureRegion White() const;
  /// Whether the picture, whose raster's pixels `region` sits on at `rect`, can be drawn in pixels made for it that are cut to
  /// the innermost rounded clip, which lies within the others; if so, the two become those pixels and where they go.
  [[nodiscard]] bool CutToRoundedClip(const Picture& picture, TextureRegion& region, Rect& rect, const Affine& transform);
  /// Whether the rounded rectangle lies within all the clips that are open.
  [[nodiscard]] bool IsInsideClips(const Rect& rect, float radius, const Affine& transform) const;
  /// Whether an opaque `rect` would hide all that is drawn before it, which then need not be drawn at all.
  [[nodiscard]] bool Covers(const Rect& rect, const Affine& transform) const;
  /// Forgets all that is drawn before a cover, and tells the textures that none of it shows.
  void DropCovered();

  RasterStore& textures_;
  Vector2 screenSize_;
  std::vector<Batch> batches_;
  std::vector<HalfPlane> clipPlanes_;
  std::vector<std::size_t> clipStarts_;
  std::vector<ClipShape> clipShapes_;
  /// A polygon of the last batch that only adds light, drawn since the last one that hides anything.
  struct Light {
    std::size_t start;
    std::size_t corners;
  };
  std::vector<Light> lights_;
  std::optional<Recording> recording_;
  std::optional<Stack> stack_;
  bool covered_ = false;
};

/// Whether any of the batches draws from the texels that `changes` uploaded, or from the texel round them that filtering reads:
/// whether batches drawn before would show otherwise if drawn again.
[[nodiscard]] bool DrawsFrom(std::span<const DrawList::Batch> batches, std::span<const TextureChange> changes);

}  // namespace Vorlan::Engine
