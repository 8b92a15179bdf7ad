#include "Engine/Web/WebPage.h"

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <list>
#include <map>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/FontMap.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {
namespace {

namespace html = litehtml;

constexpr int DefaultFontSize = 22;
constexpr int MaxFontSize = 400;
/// Also ends a style sheet that imports itself.
constexpr int MaxStyleSheets = 16;

struct Font {
  GObjectPtr<PangoLayout> layout;
  html::font_metrics metrics;
  unsigned decoration = 0;

  PangoLayout* With(const char* text) const {
    pango_layout_set_text(layout.get(), text, -1);
    return layout.get();
  }
};

html::context& DefaultStyles() {
  static html::context context = [] {
    html::context loaded;
    loaded.load_master_stylesheet(Assets::Read("Device/WebDefaults.css").value().c_str());
    return loaded;
  }();
  return context;
}

void SetColor(cairo_t* cairo, const html::web_color& color) {
  cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

/// The top left corner's radius serves for all four.
void AddBox(cairo_t* cairo, const html::position& box, double radius = 0, double inset = 0) {
  radius = std::clamp(radius - inset, 0.0, std::max(std::min(box.width, box.height) / 2.0 - inset, 0.0));
  const double margin = radius + inset;
  const double quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, box.right() - margin, box.top() + margin, radius, -quarter, 0);
  cairo_arc(cairo, box.right() - margin, box.bottom() - margin, radius, 0, quarter);
  cairo_arc(cairo, box.left() + margin, box.bottom() - margin, radius, quarter, 2 * quarter);
  cairo_arc(cairo, box.left() + margin, box.top() + margin, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cairo);
}

void FillBox(cairo_t* cairo, const html::position& box, const html::web_color& color, double radius = 0) {
  SetColor(cairo, color);
  AddBox(cairo, box, radius);
  cairo_fill(cairo);
}

}  // namespace

/// litehtml's document together with the fonts, pictures and painting that it asks of its host.
class WebPage::Document final : html::document_container {
 public:
  Document(const std::string& text, Vector2 viewSize, const Fetch& fetch)
      : view_(0, 0, RoundToInt(viewSize.x), RoundToInt(viewSize.y)), fetch_(fetch) {
    // Unhinted, so that text measures the same at every scale.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_.get(), options.get());

    document_ = html::document::createFromUTF8(Text::Repair(text).c_str(), this, &DefaultStyles());
    document_->render(view_.width);
    fetch_ = nullptr;
  }

  [[nodiscard]] int Height() const { return std::max(document_->height(), view_.height); }

  std::optional<std::string> LinkAt(int x, int y) const {
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
      if (const char* link = element->get_attr("href")) return link;
    }
    return std::nullopt;
  }

  void Paint(cairo_t* cairo, const html::position& area) {
    cairo_ = cairo;
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    document_->draw(0, 0, 0, &area);
  }

 private:
  html::uint_ptr create_font(const char*, int size, int weight, html::font_style style, unsigned decoration,
                             html::font_metrics* metrics) override {
    size = std::clamp(size, 1, MaxFontSize);
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), FontFamily);
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
    pango_font_description_set_style(description.get(), style == html::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    Font& font = fonts_.emplace_back(Font{.layout{pango_layout_new(pango_.get())}, .decoration = decoration});
    pango_layout_set_font_description(font.layout.get(), description.get());
    pango_layout_get_pixel_size(font.With("x"), nullptr, &font.metrics.height);
    font.metrics.ascent = PANGO_PIXELS(pango_layout_get_baseline(font.layout.get()));
    font.metrics.descent = font.metrics.height - font.metrics.ascent;
    font.metrics.x_height = size / 2;
    *metrics = font.metrics;
    return reinterpret_cast<html::uint_ptr>(&font);
  }

  int text_width(const char* text, html::uint_ptr font) override {
    int width = 0;
    pango_layout_get_size(reinterpret_cast<Font*>(font)->With(text), &width, nullptr);
    return PANGO_PIXELS(width);
  }

  /// Breaks lines where a wrapped label would: litehtml puts a line break only between the words that this gives it. A
  /// katakana word stays whole if its letters at the default size fill at most half the view's width.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    const std::vector<std::size_t> chances = LineBreakChances(text, view_.width / 2 / DefaultFontSize);
    auto chance = chances.begin();
    std::string word;
    const auto endWord = [&] {
      if (!word.empty()) onWord(std::exchange(word, {}).c_str());
    };
    for (const std::string_view character : Text::Characters(text)) {
      const auto offset = static_cast<std::size_t>(character.data() - text);
      while (chance != chances.end() && *chance < offset) ++chance;
      const bool isSpace = character.size() == 1 && Text::Trim(character).empty();
      if (isSpace || (chance != chances.end() && *chance == offset)) endWord();
      if (isSpace)
        onSpace(std::string(character).c_str());
      else
        word += character;
    }
    endWord();
  }

  void draw_text(html::uint_ptr, const char* text, html::uint_ptr handle, html::web_color color,
                 const html::position& box) override {
    const Font& font = *reinterpret_cast<Font*>(handle);
    const int baseline = box.y + font.metrics.ascent;
    SetColor(cairo_, color);
    cairo_move_to(cairo_, box.x, baseline);
    pango_cairo_show_layout_line(cairo_, pango_layout_get_line_readonly(font.With(text), 0));
    cairo_new_path(cairo_);
    if (font.decoration & html::font_decoration_underline) FillBox(cairo_, {box.x, baseline + 4, box.width, 1}, color);
    if (font.decoration & html::font_decoration_linethrough) {
      FillBox(cairo_, {box.x, baseline - font.metrics.x_height * 2 / 3, box.width, 1}, color);
    }
  }

  void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
    FillBox(cairo_, marker.pos, marker.color, marker.marker_type == html::list_style_type_square ? 0 : marker.pos.width);
  }

  void draw_background(html::uint_ptr, const html::background_paint& background) override {
    cairo_save(cairo_);
    if (!background.is_root) {
      AddBox(cairo_, background.border_box, background.border_radius.top_left_x);
      cairo_clip(cairo_);
    }
    SetColor(cairo_, background.color);
    cairo_paint(cairo_);
    if (const SpritePtr& picture = pictures_[background.image]) DrawPicture(*picture, background);
    cairo_restore(cairo_);
  }

  void DrawPicture(const Sprite& picture, const html::background_paint& background) {
    const Vector2 size{static_cast<float>(background.image_size.width), static_cast<float>(background.image_size.height)};
    if (size.x <= 0 || size.y <= 0) return;
    cairo_matrix_t toDevice;
    cairo_get_matrix(cairo_, &toDevice);
    const float sharpest = Bitmap::MaxSide / std::max(picture.Size().x, picture.Size().y);
    Bitmap bitmap = picture.Rasterise(std::min(static_cast<float>(toDevice.xx) * size.x / picture.Size().x, sharpest)).bitmap;
    cairo_translate(cairo_, background.position_x, background.position_y);
    cairo_scale(cairo_, size.x / static_cast<float>(bitmap.width), size.y / static_cast<float>(bitmap.height));
    const CairoSurface surface = SurfaceOf(bitmap);
    cairo_set_source_surface(cairo_, surface.get(), 0, 0);
    if (background.repeat == html::background_repeat_repeat)
      cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_REPEAT);
    cairo_paint(cairo_);
    cairo_surface_finish(surface.get());
  }

  void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
    const auto widthOf = [](const html::border& side) { return side.style > html::border_style_hidden ? side.width : 0; };
    const int top = widthOf(borders.top);
    const int bottom = widthOf(borders.bottom);
    const int left = widthOf(borders.left);
    const int right = widthOf(borders.right);
    if (top == bottom && top == left && top == right) {
      SetColor(cairo_, borders.top.color);
      AddBox(cairo_, box, borders.radius.top_left_x, top / 2.0);
      cairo_set_line_width(cairo_, top);
      return cairo_stroke(cairo_);
    }
    FillBox(cairo_, {box.x, box.y, box.width, top}, borders.top.color);
    FillBox(cairo_, {box.x, box.bottom() - bottom, box.width, bottom}, borders.bottom.color);
    FillBox(cairo_, {box.x, box.y, left, box.height}, borders.left.color);
    FillBox(cairo_, {box.right() - right, box.y, right, box.height}, borders.right.color);
  }

  void set_clip(const html::position& box, const html::border_radiuses& radius, bool, bool) override {
    cairo_save(cairo_);
    AddBox(cairo_, box, radius.top_left_x);
    cairo_clip(cairo_);
  }
  void del_clip() override { cairo_restore(cairo_); }

  void load_image(const char* link, const char*, bool) override {
    const std::string* bytes = fetch_ && !pictures_[link] ? fetch_(link) : nullptr;
    try {
      if (bytes) pictures_[link] = Sprite::Decode("A picture of a web page", *bytes);
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
    }
  }

  void get_image_size(const char* link, const char*, html::size& size) override {
    const Vector2 known = pictures_[link] ? pictures_[link]->Size() : Vector2{};
    size.width = RoundToInt(known.x);
    size.height = RoundToInt(known.y);
  }

  void import_css(std::string& text, const std::string& link, std::string&) override {
    if (const std::string* sheet = fetch_ && ++styleSheets_ <= MaxStyleSheets ? fetch_(link) : nullptr) text = *sheet;
  }

  void transform_text(std::string& text, html::text_transform transform) override {
    if (transform == html::text_transform_uppercase) text = Text::ToUpper(text);
    if (transform == html::text_transform_lowercase) text = Text::ToLower(text);
  }

  void get_media_features(html::media_features& media) const override {
    media.type = html::media_type_screen;
    media.width = media.device_width = view_.width;
    media.height = media.device_height = view_.height;
  }

  void get_client_rect(html::position& client) const override { client = view_; }
  void get_language(std::string& language, std::string&) const override { language = "ja"; }
  int pt_to_px(int points) const override { return TruncateToInt(points * 4.0 / 3); }
  int get_default_font_size() const override { return DefaultFontSize; }
  const char* get_default_font_name() const override { return FontFamily; }

  // A page without a window, a cursor or custom elements has no use for these.
  html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override { return nullptr; }
  void delete_font(html::uint_ptr) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const html::document::ptr&, const html::element::ptr&) override {}
  void on_anchor_click(const char*, const html::element::ptr&) override {}

  html::position view_;
  Fetch fetch_;
  int styleSheets_ = 0;
  cairo_t* cairo_ = nullptr;
  GObjectPtr<PangoContext> pango_{pango_font_map_create_context(GameFontMap())};
  std::list<Font> fonts_;
  std::map<std::string, SpritePtr> pictures_;
  html::document::ptr document_;
};

WebPage::WebPage(const std::string& html, Vector2 viewSize, const Fetch& fetch)
    : document_(std::make_unique<Document>(html, viewSize, fetch)) {}

WebPage::~WebPage() = default;

float WebPage::Height() const { return static_cast<float>(document_->Height()); }

std::optional<std::string> WebPage::LinkAt(Vector2 point) { return document_->LinkAt(FloorToInt(point.x), FloorToInt(point.y)); }

Bitmap WebPage::Paint(const Rect& area, float scale) {
  const auto pixels = [scale](float length) { return std::clamp(RoundToInt(length * scale), 1, Bitmap::MaxSide); };
  Bitmap bitmap(pixels(area.width), pixels(area.height));
  const CairoContext cairo = DrawOn(bitmap);
  cairo_scale(cairo.get(), static_cast<float>(bitmap.width) / area.width, static_cast<float>(bitmap.height) / area.height);
  cairo_translate(cairo.get(), -area.x, -area.y);
  document_->Paint(cairo.get(), {FloorToInt(area.x), FloorToInt(area.y), CeilToInt(area.width), CeilToInt(area.height)});
  return bitmap;
}

}  // namespace Vorlan::Engine
