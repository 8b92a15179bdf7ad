#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Engine/Graphics/Picture.h"

using PangoFont = struct _PangoFont;

namespace Vorlan::Engine {

/// One white letter shape of a font at one size, with (0, 0) at the pen. All texts share their glyphs, so a changing number or a
/// new colour rasterises nothing.
class Glyph final : public Picture {
 public:
  /// Null for a glyph that leaves no mark, such as a space.
  static std::shared_ptr<const Glyph> Of(PangoFont* font, std::uint32_t index);

  Glyph(PangoFont* font, std::uint32_t index, const Rect& ink, float spread);
  Glyph(const Glyph&) = delete;
  Glyph& operator=(const Glyph&) = delete;
  ~Glyph() override;

  /// The same shape grown by `width` on every side.
  [[nodiscard]] const Glyph& Outlined(float width) const;
  [[nodiscard]] Raster Rasterise(float scale) const override;

 private:
  PangoFont* font_;
  std::uint32_t index_;
  Rect ink_;
  float spread_;
  mutable std::map<float, std::shared_ptr<const Glyph>> outlines_;
};

}  // namespace Vorlan::Engine
