#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

/// An HTML page that litehtml has laid out at one width, with CSS and pictures but no scripts. It is measured in canvas units,
/// rightwards and downwards from its top left.
class WebPage {
 public:
  /// Gives a style sheet or picture that the page links to, or null when it is not there (yet).
  using Fetch = std::function<const std::string*(const std::string& link)>;

  /// `fetch` is used only during this call.
  WebPage(const std::string& html, Vector2 viewSize, const Fetch& fetch);
  ~WebPage();

  /// At least that of the view.
  [[nodiscard]] float Height() const;
  /// The target of the link at a point.
  [[nodiscard]] std::optional<std::string> LinkAt(Vector2 point);
  /// The area of the first link whose text holds `text`.
  [[nodiscard]] std::optional<Rect> LinkHolding(std::string_view text) const;
  /// Paints an area at `scale` pixels to the unit, opaquely.
  [[nodiscard]] Bitmap Paint(const Rect& area, float scale);

 private:
  class Document;
  std::unique_ptr<Document> document_;
};

}  // namespace Vorlan::Engine
