/*
 * Draws a laid-out page as a column of sprites, each made the first time its stretch of the page
 * is in view and kept until the page is replaced. The page measures downwards and the canvas
 * upwards, so drawing, hit testing and finding a link all flip y against the top edge of the
 * rectangle.
 */
#include "Engine/Web/WebPageGraphic.h"

#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {
namespace {

constexpr float StripHeight = 256;
/// Each strip reaches under the next, so that no seam shows between them.
constexpr float StripOverlap = 2;
// Bounds the loop and the map: 4096 strips of 256 units reach 1,048,576 units down, and nothing
// below that is drawn.
constexpr int MaxStrips = 4096;

class Strip final : public Sprite {
 public:
  // Holds a share of the page, because painting happens later, when the sprite is rasterised.
  Strip(std::shared_ptr<WebPage> page, const Rect& area) : Sprite("WebPage", area.Size()), page_(std::move(page)), area_(area) {}

  [[nodiscard]] Raster Rasterise(float scale) const override {
    return {page_->Paint(area_, scale), {0, 0, area_.width, area_.height}};
  }

 private:
  std::shared_ptr<WebPage> page_;
  Rect area_;
};

}  // namespace

VORLAN_COMPONENT(WebPageGraphic);

void WebPageGraphic::SetPage(std::shared_ptr<WebPage> page) {
  page_ = std::move(page);
  // Strips are kept by index alone, so any left here would go on showing the old page.
  strips_.clear();
  Object().MarkLayoutDirty();
}

void WebPageGraphic::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
  if (!page_ || rect.IsEmpty()) return;
  const int count = std::min(CeilToInt(rect.height / StripHeight), MaxStrips);
  for (int index = 0; index < count; ++index) {
    const float top = static_cast<float>(index) * StripHeight;
    const float height = std::min(StripHeight + StripOverlap, rect.height - top);
    // A rectangle at y 0 and 600 high takes three strips, with tops 0, 256 and 512 and heights
    // 258, 258 and 88. On the canvas the first covers 342 to 600 and the second 86 to 344, which
    // share two units.
    const Rect place{rect.x, rect.Max().y - top - height, rect.width, height};
    if (list.IsClippedAway(place, paint.transform)) continue;
    SpritePtr& strip = strips_[index];
    if (!strip) strip = std::make_shared<Strip>(page_, Rect{0, top, rect.width, height});
    list.DrawSprite(*strip, place, paint);
  }
}

std::optional<Vector2> WebPageGraphic::ScreenPointOfLink(std::string_view text) const {
  const auto area = page_ ? page_->LinkHolding(text) : std::nullopt;
  if (!area) return std::nullopt;
  const Rect rect = Object().LocalRect();
  const Vector2 middle = area->Center();
  return LocalToScreen(Object()) * Vector2{rect.x + middle.x, rect.Max().y - middle.y};
}

void WebPageGraphic::OnPointerClick(const PointerEvent& event) {
  if (!page_) return;
  const Vector2 local = ScreenToLocal(Object(), event.position);
  const Rect rect = Object().LocalRect();
  if (const auto link = page_->LinkAt({local.x - rect.x, rect.Max().y - local.y})) linkTapped_.OnNext(*link);
}

}  // namespace Vorlan::Engine
