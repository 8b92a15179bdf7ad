#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Reactive/Stream.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Web/WebPage.h"

namespace Vorlan::Engine {

/// Shows a web page as the content of a scroll view. It paints the page in strips, and only those in view.
class WebPageGraphic final : public Graphic, public ILayoutContent, public IPressHandler {
 public:
  /// Null shows nothing.
  void SetPage(std::shared_ptr<WebPage> page);
  /// The target of a link that was tapped.
  [[nodiscard]] Stream<std::string> OnLink() const { return linkTapped_; }
  /// The middle of the first link whose text holds `text`, in screen pixels, wherever it lies; none without one.
  [[nodiscard]] std::optional<Vector2> ScreenPointOfLink(std::string_view text) const;

  [[nodiscard]] float PreferredWidth() const override { return 0; }
  [[nodiscard]] float PreferredHeight(float) const override { return page_ ? page_->Height() : 0; }

 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
  void OnPointerClick(const PointerEvent& event) override;

  std::shared_ptr<WebPage> page_;
  std::map<int, SpritePtr> strips_;
  Subject<std::string> linkTapped_;
};

}  // namespace Vorlan::Engine
