/*
 * Folds a graphic's own colour, tint, blend and fill into the paint inherited from its ancestors,
 * and skips the subclass's Draw when the result is transparent.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Template/Theme.h"

namespace Vorlan::Engine {

void Graphic::SetStyle(std::string_view name) {
  Theme::ApplyStyle(name, *this);
  Object().MarkLayoutDirty();
}

void Graphic::Render(DrawList& list, const Rect& rect, const Paint& inherited) {
  Paint paint = inherited;
  paint.color = inherited.color * tint_ * PaintColor();
  paint.blend = blend_;
  paint.fill = {fillMethod_, fillAmount_};
  if (paint.color.a > 0) Draw(list, rect, paint);
}

}  // namespace Vorlan::Engine
