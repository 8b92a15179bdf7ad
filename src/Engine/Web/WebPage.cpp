/*
 * Lays out an HTML page and paints any part of it into a bitmap: litehtml does the layout, Pango
 * measures and draws the text, and Cairo paints. The constructor does all the loading: it checks
 * how deep the page nests, then parses and lays it out for the view's width, while litehtml calls
 * back into Document for fonts, words, pictures and style sheets. Painting and link lookups then
 * work on that finished layout. The drawing callbacks share the Cairo context that Paint stores
 * before it starts litehtml's drawing.
 */
#include "Engine/Web/WebPage.h"

#include <gumbo.h>
#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <array>
#include <list>
#include <map>
#include <vector>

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
/// How deep elements may nest. litehtml lays out and paints an element within its parent's call, and the parser's work grows
/// with the square of the depth: a page ten thousand deep takes most of a thread's stack under the sanitizers, and seconds.
/// Pages nest a few dozen deep.
constexpr int MaxDepth = 256;
/// The same for the rough count of the tags, which misnested or unclosed markup makes higher than the parser's.
constexpr int MaxTagDepth = 4 * MaxDepth;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

/// Elements that close an open paragraph by starting.
bool EndsParagraph(std::string_view name) {
  return IsOneOf(name,
                 {"address", "article", "aside", "blockquote", "dd", "details", "div", "dl",      "dt", "fieldset", "figcaption",
                  "figure",  "footer",  "form",  "h1",         "h2", "h3",      "h4",  "h5",      "h6", "header",   "hr",
                  "li",      "main",    "menu",  "nav",        "ol", "p",       "pre", "section", "ul"});
}

/// Whether starting an element named `name` closes the innermost open one, as it surely does in the parser.
bool ClosesInnermost(std::string_view innermost, std::string_view name) {
  // Only the innermost element is looked at. An "li" right inside an open "li" replaces it, but
  // with a "b" open in between, nothing is closed and the count goes to three.
  if (innermost == "p") return EndsParagraph(name);
  if (IsOneOf(innermost, {"li", "option", "tr"})) return name == innermost;
  if (IsOneOf(innermost, {"dt", "dd"})) return IsOneOf(name, {"dt", "dd"});
  if (IsOneOf(innermost, {"td", "th"})) return IsOneOf(name, {"td", "th", "tr"});
  return false;
}

/// Elements whose start tag ends the foreign markup around it; they are HTML even when written "<x/>".
bool BreaksOutOfForeign(std::string_view name) {
  return IsOneOf(name,
                 {"b",      "big",     "blockquote", "body", "br",    "center", "code", "dd",  "div",  "dl", "dt",    "em",
                  "embed",  "font",    "h1",         "h2",   "h3",    "h4",     "h5",   "h6",  "head", "hr", "i",     "img",
                  "li",     "listing", "menu",       "meta", "nobr",  "ol",     "p",    "pre", "ruby", "s",  "small", "span",
                  "strike", "strong",  "sub",        "sup",  "table", "tt",     "u",    "ul",  "var"});
}

// The cast matters because std::isalpha is undefined for negative values, which the bytes of
// non-ASCII characters are where char is signed.
bool IsLetter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }

/// How deep a page's tags nest, by a scan in one pass that closes an element only where the parser surely does: at its own end
/// tag while it is the innermost, at the start of a sibling that cannot hold it (a paragraph, item or cell), and, in foreign
/// markup, at the end of "<x/>". Markup that is misnested or left open counts deeper than it parses; the parser nests at most
/// the tables' rows and bodies deeper than this counts.
int TagDepth(std::string_view html) {
  std::vector<std::string> open;
  std::size_t deepest = 0;
  int foreign = 0;
  const auto innermost = [&] { return open.empty() ? std::string_view() : std::string_view(open.back()); };
  const auto skipPast = [&](std::size_t at, std::string_view text) {
    // When the text is not found, the result is the end of the page, so an unclosed comment
    // swallows the rest and the scan ends.
    const std::size_t found = html.find(text, at);
    return found == std::string_view::npos ? html.size() : found + text.size();
  };
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    ++at;
    if (html.substr(at, 3) == "!--") {
      // A comment ends at "-->" or "--!>", and "<!-->" and "<!--->" are closed at once.
      if (html.substr(at + 3, 1) == ">" || html.substr(at + 3, 2) == "->") {
        at += 3;
        continue;
      }
      at = std::min(skipPast(at + 3, "-->"), skipPast(at + 3, "--!>"));
      continue;
    }
    const bool isEnd = html.substr(at, 1) == "/";
    if (isEnd) ++at;
    if (at >= html.size() || !IsLetter(html[at])) {
      // Text, or a doctype, a processing instruction or another such comment that ends at the first ">".
      if (isEnd || html.substr(at, 1) == "!" || html.substr(at, 1) == "?") at = skipPast(at, ">");
      continue;
    }
    std::size_t end = at;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    const std::string name = Text::ToLower(html.substr(at, end - at));
    // The attributes, whose quoted values may hold ">".
    for (; end < html.size() && html[end] != '>'; ++end) {
      // A quote opens a value only right after "=" and any spaces; a stray one elsewhere does not
      // hide the closing ">". For title="a>b", end jumps to the second quote and the loop steps
      // past it, so the inner ">" is not taken for the tag's end.
      if (html[end] != '=') continue;
      while (end + 1 < html.size() && std::isspace(static_cast<unsigned char>(html[end + 1]))) ++end;
      if (end + 1 < html.size() && (html[end + 1] == '"' || html[end + 1] == '\'')) {
        const std::size_t close = html.find(html[end + 1], end + 2);
        end = close == std::string_view::npos ? html.size() : close;
      }
    }
    const bool isSelfClosing = html[end - 1] == '/';
    at = end;
    const bool isForeign = name == "svg" || name == "math";
    // Back in HTML, a slash before the ">" closes nothing. After "svg" and then "div", a "span"
    // written as self-closing is therefore counted as open.
    if (foreign > 0 && !isEnd && BreaksOutOfForeign(name)) foreign = 0;
    if (isEnd) {
      // An end tag that does not match the innermost element is ignored. For "b", "i", end of "b",
      // end of "i", only "i" is popped and "b" stays open, so repeating such markup adds a level
      // each time. This is why the tag count gets a higher limit than the parsed depth.
      if (name != innermost()) continue;
      open.pop_back();
      foreign -= isForeign ? 1 : 0;
      continue;
    }
    // These elements have no content and no end tag, so nothing would ever pop them if they were
    // pushed.
    if (IsOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track",
                       "wbr"}) ||
        (isSelfClosing && (foreign > 0 || isForeign)))
      continue;
    while (ClosesInnermost(innermost(), name)) open.pop_back();
    // The loop above may close several elements: when a "tr" starts inside an open cell, the cell
    // is popped first, then the old row, and only then is the new row pushed.
    open.push_back(name);
    deepest = std::max(deepest, open.size());
    foreign += isForeign ? 1 : 0;
    if (IsOneOf(name, {"script", "style", "textarea", "title", "xmp"})) {
      // Their text runs to their end tag, whatever it holds.
      std::size_t close = at;
      while ((close = html.find("</", close)) != std::string_view::npos &&
             Text::ToLower(html.substr(close + 2, name.size())) != name)
        close += 2;
      // Stops in front of the end tag, not past it, so that the next round reads it and pops the
      // element. Without an end tag, the rest of the page is text.
      at = std::min(close, html.size());
    }
  }
  return static_cast<int>(deepest);
}

/// How deep the parsed elements nest, counted without recursion.
int ElementDepth(const std::string& html) {
  const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> parsed(
      gumbo_parse(html.c_str()), [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
  int deepest = 0;
  // Each entry is a node still to be visited with its depth; the root counts as 1. The list lives
  // on the heap, so a deep page cannot exhaust the stack here.
  std::vector<std::pair<const GumboNode*, int>> pending{{parsed->root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    // The node's data is a union, and its element member is valid only because nothing but
    // elements and templates is put on the list.
    const GumboVector& children = node->v.element.children;
    for (unsigned index = 0; index < children.length; ++index) {
      const auto* child = static_cast<const GumboNode*>(children.data[index]);
      if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE) pending.emplace_back(child, depth + 1);
    }
  }
  return deepest;
}

/// Fails on a page deeper than the engine can lay out.
void CheckDepth(const std::string& html) {
  // The order matters: the linear scan turns away extreme pages before the parser, whose work
  // grows with the square of the depth, sees them. A misnested page that scans as 300 passes the
  // first limit of 1024 and is then judged by its parsed depth.
  if (TagDepth(html) > MaxTagDepth || ElementDepth(html) > MaxDepth) Fail("The page nests its elements deeper than {}", MaxDepth);
}

// A font as litehtml knows it: its handle is the address of this object. Measuring and drawing
// share the one layout, and With replaces its text, so what it returns is good only until the next
// call for the same font.
struct Font {
  GObjectPtr<PangoLayout> layout;
  html::font_metrics metrics;
  unsigned decoration = 0;

  PangoLayout* With(const char* text) const {
    pango_layout_set_text(layout.get(), text, -1);
    return layout.get();
  }
};

// The style sheet is parsed at the first call and then shared by every page. If loading throws,
// the static stays uninitialised and the next call tries again.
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
  // The cap keeps opposite corners from overlapping: a 10x10 box with radius 10 gets 5 and becomes
  // a circle. The inset moves the path inwards and tightens the corners with it, so radius 8 with
  // inset 1 gives 7. The inner maximum keeps the clamp's bounds in order when the inset exceeds
  // half the box.
  radius = std::clamp(radius - inset, 0.0, std::max(std::min(box.width, box.height) / 2.0 - inset, 0.0));
  const double margin = radius + inset;
  const double quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cairo);
  // cairo_arc first draws a line from the current point to the start of the arc, so the four
  // corners also yield the straight sides. Angles grow clockwise here because y points down. With
  // radius 0 the result is a plain rectangle.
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

    const std::string repaired = Text::Repair(text);
    // Must come before the document is created, since litehtml works recursively, and must judge
    // the same repaired text that litehtml gets.
    CheckDepth(repaired);
    // litehtml calls back into this object from here on, while the constructor is still running,
    // so the members those callbacks use must be initialised before the body.
    document_ = html::document::createFromUTF8(repaired.c_str(), this, &DefaultStyles());
    document_->render(view_.width);
    // load_image and import_css test this, so nothing is fetched once the page is laid out, and
    // the caller's function need not outlive the constructor.
    fetch_ = nullptr;
  }

  [[nodiscard]] int Height() const { return std::max(document_->height(), view_.height); }

  std::optional<Rect> LinkHolding(std::string_view text) const {
    for (const html::element::ptr& link : document_->root()->select_all("a[href]")) {
      html::tstring held;
      link->get_text(held);
      // The first link that contains the text wins, and an empty text matches the first link there
      // is.
      if (Text::Trim(held).find(text) == std::string_view::npos) continue;
      const html::position place = link->get_placement();
      return Rect{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.width),
                  static_cast<float>(place.height)};
    }
    return std::nullopt;
  }

  std::optional<std::string> LinkAt(int x, int y) const {
    // The point hits the innermost element, such as a bold word in a link, so the search climbs
    // until an ancestor has an address. The coordinates are given twice because the page is never
    // scrolled: its own and the window's are the same.
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
      if (const char* link = element->get_attr("href")) return link;
    }
    return std::nullopt;
  }

  void Paint(cairo_t* cairo, const html::position& area) {
    // The callbacks take the context from this member, not from the handle litehtml passes along,
    // which is 0. It must therefore be set before draw is called. The white ground shows wherever
    // the page paints no background.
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
    // An absolute size is in pixels, not points, so no screen resolution enters into it. Pango
    // counts in units of 1024 to a pixel, which makes size 22 into 22528.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
    pango_font_description_set_style(description.get(), style == html::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    // The list matters: its elements stay in place as more are added, and litehtml keeps their
    // addresses as handles.
    Font& font = fonts_.emplace_back(Font{.layout{pango_layout_new(pango_.get())}, .decoration = decoration});
    pango_layout_set_font_description(font.layout.get(), description.get());
    pango_layout_get_pixel_size(font.With("x"), nullptr, &font.metrics.height);
    font.metrics.ascent = PANGO_PIXELS(pango_layout_get_baseline(font.layout.get()));
    font.metrics.descent = font.metrics.height - font.metrics.ascent;
    // Not measured but taken as half the size. At size 22 it is 11, and draw_text puts a
    // strike-through 11 * 2 / 3 = 7 pixels above the baseline.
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
    // The limit is a number of letters: a view 800 wide gives 800 / 2 / 22 = 18.
    const std::vector<std::size_t> chances = LineBreakChances(text, view_.width / 2 / DefaultFontSize);
    auto chance = chances.begin();
    std::string word;
    const auto endWord = [&] {
      if (!word.empty()) onWord(std::exchange(word, {}).c_str());
    };
    for (const std::string_view character : Text::Characters(text)) {
      // Chances are byte offsets into the text, so the characters must be views into that same
      // text for this subtraction to hold.
      const auto offset = static_cast<std::size_t>(character.data() - text);
      while (chance != chances.end() && *chance < offset) ++chance;
      const bool isSpace = character.size() == 1 && Text::Trim(character).empty();
      // The word so far goes out before the space or the break, which keeps the pieces in order:
      // "ab cd" is reported as the word "ab", a space and the word "cd".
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
    // Pango draws a line from the left end of its baseline, while litehtml gives the top of the
    // box, so the ascent is added.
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
    // The width is more than AddBox allows as a radius, so it is cut to half the shorter side: a
    // square box gives a disc.
    FillBox(cairo_, marker.pos, marker.color, marker.marker_type == html::list_style_type_square ? 0 : marker.pos.width);
  }

  void draw_background(html::uint_ptr, const html::background_paint& background) override {
    cairo_save(cairo_);
    // The root's background covers the whole canvas, so it is not clipped to its box. The save and
    // restore around this also undo the shift and scale that DrawPicture leaves behind.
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
    // Rasterises for the pixels really covered: a picture 100 wide, shown 200 wide at a page scale
    // of 2, is asked for at 2 * 200 / 100 = 4 times its size. The cap keeps its longer side within
    // what a bitmap can hold, and the scaling below brings whatever size comes out back to the
    // wanted one.
    Bitmap bitmap = picture.Rasterise(std::min(static_cast<float>(toDevice.xx) * size.x / picture.Size().x, sharpest)).bitmap;
    cairo_translate(cairo_, background.position_x, background.position_y);
    cairo_scale(cairo_, size.x / static_cast<float>(bitmap.width), size.y / static_cast<float>(bitmap.height));
    const CairoSurface surface = SurfaceOf(bitmap);
    cairo_set_source_surface(cairo_, surface.get(), 0, 0);
    if (background.repeat == html::background_repeat_repeat)
      cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_REPEAT);
    cairo_paint(cairo_);
    // The context may still refer to the surface as its source. Finishing it ends its use of the
    // pixels while the bitmap is alive.
    cairo_surface_finish(surface.get());
  }

  void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
    // The styles "none" and "hidden" come first in the enumeration, so a side with either counts
    // as having no width, whatever its border says.
    const auto widthOf = [](const html::border& side) { return side.style > html::border_style_hidden ? side.width : 0; };
    const int top = widthOf(borders.top);
    const int bottom = widthOf(borders.bottom);
    const int left = widthOf(borders.left);
    const int right = widthOf(borders.right);
    if (top == bottom && top == left && top == right) {
      SetColor(cairo_, borders.top.color);
      // A stroke lies centred on its path, so the path is moved in by half the width: a border of
      // 4 runs 2 inside the edge and fills exactly the 4 pixels within it.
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
    // Saved here and restored in del_clip, so the two must be called in pairs. A clip set within
    // another narrows it further.
    cairo_save(cairo_);
    AddBox(cairo_, box, radius.top_left_x);
    cairo_clip(cairo_);
  }
  void del_clip() override { cairo_restore(cairo_); }

  void load_image(const char* link, const char*, bool) override {
    // A picture is fetched once, however often the page uses it. One that cannot be had or decoded
    // leaves an empty entry, which get_image_size reports as 0 by 0 and draw_background passes
    // over, so the page still shows.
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
    // Each request counts, even one that yields nothing. From the seventeenth on, the text is left
    // as it came.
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
  // There are 4 pixels to 3 points, and fractions are dropped: 12 points are 16 pixels, 10 points
  // are 13.
  int pt_to_px(int points) const override { return TruncateToInt(points * 4.0 / 3); }
  int get_default_font_size() const override { return DefaultFontSize; }
  const char* get_default_font_name() const override { return FontFamily; }

  // A page without a window, a cursor or custom elements has no use for these.
  html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override { return nullptr; }
  // Fonts stay in fonts_ until the whole document goes, so a handle remains valid throughout.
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
  // Declared last so that it is destroyed first: litehtml calls delete_font on its way out, and
  // the members above must still exist then.
  html::document::ptr document_;
};

WebPage::WebPage(const std::string& html, Vector2 viewSize, const Fetch& fetch)
    : document_(std::make_unique<Document>(html, viewSize, fetch)) {}

WebPage::~WebPage() = default;

float WebPage::Height() const { return static_cast<float>(document_->Height()); }

// Rounds down instead of towards zero, so that a point at -0.5 becomes -1 and lies outside the
// page, not on its first pixel.
std::optional<std::string> WebPage::LinkAt(Vector2 point) { return document_->LinkAt(FloorToInt(point.x), FloorToInt(point.y)); }

std::optional<Rect> WebPage::LinkHolding(std::string_view text) const { return document_->LinkHolding(text); }

Bitmap WebPage::Paint(const Rect& area, float scale) {
  const auto pixels = [scale](float length) { return std::clamp(RoundToInt(length * scale), 1, Bitmap::MaxSide); };
  Bitmap bitmap(pixels(area.width), pixels(area.height));
  const CairoContext cairo = DrawOn(bitmap);
  // Uses the bitmap's real size, not the given scale, because rounding and the limits may have
  // changed it: an area 100.3 wide at scale 2 gets 201 pixels, and the page is stretched to fill
  // them. Cairo applies the later translation first, so the area's corner moves to the origin
  // before it is scaled.
  cairo_scale(cairo.get(), static_cast<float>(bitmap.width) / area.width, static_cast<float>(bitmap.height) / area.height);
  cairo_translate(cairo.get(), -area.x, -area.y);
  document_->Paint(cairo.get(), {FloorToInt(area.x), FloorToInt(area.y), CeilToInt(area.width), CeilToInt(area.height)});
  return bitmap;
}

}  // namespace Vorlan::Engine
