/*
 * Draws pictures and panels into their rectangles, and covers with holes that let the pointer
 * through. Place decides where a picture lies, and both drawing and hit-testing use it, so they
 * agree. To have pixels made early, an image renders itself once with the wanted sprite into a
 * DrawList that is not shown; a swap can then wait, polling each update, until that sprite is
 * ready.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>
#include <utility>

#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(Image);
VORLAN_COMPONENT(Panel);
VORLAN_COMPONENT(CutOutHole);
VORLAN_COMPONENT(CutOut);

void Image::SetSprite(SpritePtr sprite) {
  // Cleared even when the sprite is the same, so that a swap still waiting cannot replace it
  // later.
  rasterising_.Clear();
  if (*sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  Object().MarkLayoutDirty();
}

void Image::SetSpriteOnceRasterised(SpritePtr sprite, std::function<void()> shown) {
  rasterising_.Clear();
  if (!RehearseWith(sprite)) {
    SetSprite(std::move(sprite));
    if (shown) shown();
    return;
  }
  Loop().OnUpdate().Subscribe(rasterising_, [this, sprite = std::move(sprite), shown = std::move(shown)] {
    if (const RasterStore* now = GetStage().Pictures(); now && now->IsRasterising(*sprite)) return;
    // SetSprite also clears this subscription, so the swap and `shown` happen once.
    SetSprite(sprite);
    if (shown) shown();
  });
}

void Image::Prefetch(const SpritePtr& sprite) {
  RehearseWith(sprite);
  if (RasterStore* cache = PicturesOf(Object()); cache && sprite) RasterUpkeep::KeepBegun(*cache, *sprite);
}

void Image::PrefetchWithin(SceneObject& root) {
  for (Image* image : root.GetComponentsInChildren<Image>()) image->Prefetch(image->GetSprite());
}

bool Image::RehearseWith(SpritePtr sprite) {
  RasterStore* const cache = PicturesOf(Object());
  const auto* canvas = Object().GetComponentInParent<Canvas>();
  if (!cache || !sprite || !canvas || !Object().ActiveInHierarchy() || !Enabled()) return false;
  // Swaps the field directly, since SetSprite would mark the layout dirty and cancel a waiting
  // swap. The former sprite must be back before returning.
  SpritePtr showing = std::exchange(*sprite_, sprite);
  DrawList rehearsal(*cache, Screen::Size());
  const Paint paint{.transform = LocalToScreen(Object()), .moving = !canvas->IsOverlay()};
  const bool begun = RasterUpkeep::Rehearse(*cache, [&] { Render(rehearsal, Object().LocalRect(), paint); }, true);
  *sprite_ = std::move(showing);
  return begun;
}

void Image::OnDisable() {
  if (RasterStore* cache = PicturesOf(Object()); cache && *transient_ && GetSprite()) RasterUpkeep::LetGo(*cache, *GetSprite());
}

void Image::SetNativeSize() {
  if (!GetSprite()) return;
  // Brings both anchors to the pivot's place between them: 0.2 and 0.8 with a pivot of 0.25 meet
  // at 0.35.
  const Vector2 anchor = Object().AnchorMin() + (Object().AnchorMax() - Object().AnchorMin()) * Object().Pivot();
  Object().SetAnchors(anchor, anchor);
  Object().SetSize(GetSprite()->Size());
}

// Needs a sprite; callers test for one first.
bool Image::IsSliced() const { return GetSprite()->Border() != SpriteBorder{}; }

// Given one side, a picture asks for the other in proportion.
float Image::PreferredWidth() const {
  if (!GetSprite()) return 0;
  const Vector2 native = GetSprite()->Size();
  const std::optional<float> height = Object().Hints().height;
  return height && !IsSliced() ? *height * native.x / native.y : native.x;
}

float Image::PreferredHeight(float width) const {
  if (!GetSprite()) return 0;
  const Vector2 native = GetSprite()->Size();
  if (IsSliced()) return native.y;
  // A sprite of 200 x 100 offered a width of 300 is 100 high, as it does not grow past its native
  // width; with a width hint it is 150 high.
  return (Object().Hints().width ? width : std::min(width, native.x)) * native.y / native.x;
}

Image::Placed Image::Place(const Rect& rect) const {
  const Sprite& sprite = *GetSprite();
  if (fit_ == ImageFit::Stretch || IsSliced()) return {sprite, rect};
  // `focus_` shares out the spare room: a 100-wide picture in a 300-wide rectangle moves 100 left
  // of centre at focus 0, to the left edge. When the picture is larger, the spare is negative and
  // focus chooses the part that shows.
  const auto at = [&](const Sprite& shown, float scale) {
    const Vector2 size = shown.Size() * scale;
    return Placed{shown, Rect::FromCenter(rect.Center() + (rect.Size() - size) * (*focus_ - Vector2{0.5F, 0.5F}), size)};
  };
  const Vector2 ratio = rect.Size() / sprite.Size();
  if (fit_ == ImageFit::Contain) return at(sprite, std::min(ratio.x, ratio.y));
  const Sprite* bleed = sprite.Bleed().get();
  if (!bleed) return at(sprite, std::max(ratio.x, ratio.y));
  const Vector2 kept = rect.Size() / sprite.Kept();
  const Vector2 whole = rect.Size() / bleed->Size();
  // Fits the kept part, but never so small that the bleed would leave a gap. For a 400 x 100
  // rectangle, a kept part of 100 x 100 gives 1 and a bleed of 300 x 200 gives 1.33, so 1.33 is
  // used.
  const float scale = std::max(std::min(kept.x, kept.y), std::max(whole.x, whole.y));
  const Placed alone = at(sprite, scale);
  // A hundredth of a unit is rounding's, not a gap.
  constexpr float Slack = 0.01F;
  const bool covers = alone.rect.x <= rect.x + Slack && alone.rect.y <= rect.y + Slack &&
                      alone.rect.Max().x >= rect.Max().x - Slack && alone.rect.Max().y >= rect.Max().y - Slack;
  return covers ? alone : at(*bleed, scale);
}

bool Image::IsSolidAt(Vector2 point) const {
  if (alphaHitThreshold_ <= 0 || !GetSprite()) return true;
  const Placed picture = Place(Object().LocalRect());
  return picture.rect.Contains(point) &&
         picture.sprite.AlphaAt((point - picture.rect.Min()) / picture.rect.Size()) >= alphaHitThreshold_;
}

void Image::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
  if (!GetSprite() || rect.IsEmpty() || list.IsClippedAway(rect, paint.transform)) return;
  if (IsSliced()) return list.DrawSlicedSprite(*GetSprite(), rect, paint);
  // Only a covering picture can reach beyond the rectangle, so only it pays for a clip.
  if (fit_ == ImageFit::Cover) list.PushClip(rect, paint.transform);
  const Placed picture = Place(rect);
  list.DrawSprite(picture.sprite, picture.rect, paint);
  if (fit_ == ImageFit::Cover) list.PopClip();
}

void Panel::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
  if (rect.IsEmpty() || list.IsClippedAway(rect, paint.transform)) return;
  const PanelStyle style{.top = fill_->empty() ? Color::Clear() : fill_->front(),
                         .bottom = fill_->empty() ? Color::Clear() : fill_->back(),
                         .horizontal = sideways_,
                         .radius = radius_,
                         .edge = edge_,
                         .edgeWidth = edge_->a > 0 ? *edgeWidth_ : 0,
                         .shadow = shadow_,
                         .shadowBlur = shadowBlur_,
                         .shadowOffset = shadowOffset_,
                         .skew = skew_};
  list.DrawPanel(style, rect, paint);
}

Hole CutOutHole::Within(const SceneObject& cover) const {
  const Rect rect = (cover.LocalToWorld().Inverse() * Object().LocalToWorld()).Bounds(Object().LocalRect());
  // The radius is held to half the shorter side, which IsSolidAt relies on: a larger one would
  // turn its clamping range inside out.
  return {rect, std::min({*radius_, rect.width / 2, rect.height / 2})};
}

std::vector<Hole> CutOut::OpenHoles() const {
  std::vector<Hole> open;
  for (const CutOutHole& hole : holes_) {
    if (hole.IsActiveAndEnabled()) open.push_back(hole.Within(Object()));
  }
  return open;
}

bool CutOut::IsSolidAt(Vector2 point) const {
  const std::vector<Hole> holes = OpenHoles();
  // Measures from the point to the hole's rectangle shrunk by the radius. In a hole of 100 x 100
  // with radius 20, a point 5 in from both sides is 21.2 from the corner's centre and so still
  // solid; at 10 in it is 14.1 and passes through.
  return std::none_of(holes.begin(), holes.end(), [point](const Hole& hole) {
    const Vector2 corner{hole.radius, hole.radius};
    const Vector2 min = hole.rect.Min() + corner;
    const Vector2 max = hole.rect.Max() - corner;
    return Distance(point, Vector2{Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y)}) <= hole.radius;
  });
}

}  // namespace Vorlan::Engine
