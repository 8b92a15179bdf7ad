#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/FontMap.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SvgCut.h"

namespace Vorlan::Engine {
namespace {

/// Transparent room around a part, so that its edges stay smooth when it turns.
constexpr float PartMargin = 2;

std::size_t ClosingBracket(std::string_view text, std::size_t from) {
  for (int depth = 1; from < text.size(); ++from) {
    if (text[from] == '(') ++depth;
    if (text[from] == ')' && --depth == 0) return from;
  }
  return std::string_view::npos;
}

std::string Substitute(std::string_view name, std::string_view svg, const SpriteParameters& parameters, int depth = 0) {
  constexpr std::string_view Opening = "var(--";
  constexpr int MaxDepth = 8;
  if (depth > MaxDepth) Fail("{}: defaults are nested too deeply", name);
  std::string result;
  for (std::size_t at; (at = svg.find(Opening)) != std::string_view::npos;) {
    result += svg.substr(0, at);
    at += Opening.size();
    const std::size_t end = ClosingBracket(svg, at);
    if (end == std::string_view::npos) Fail("{}: a var( is never closed", name);
    const std::string_view inside = svg.substr(at, end - at);
    const std::size_t comma = inside.find(',');
    const std::string_view key = Text::Trim(inside.substr(0, comma));
    if (const auto given = parameters.find(key); given != parameters.end()) {
      result += EscapeXml(given->second);
    } else if (comma != std::string_view::npos) {
      result += Substitute(name, Text::Trim(inside.substr(comma + 1)), parameters, depth + 1);
    } else {
      Fail("{}: the parameter \"{}\" has no value", name, key);
    }
    svg.remove_prefix(end + 1);
  }
  return result += svg;
}

/// The library sets a drawing's text in the calling thread's default fonts, every font installed, among which it would choose
/// anew for each size not set before, for some milliseconds: the thread is given the game's own fonts as its default, so that a
/// drawing's text is set in those that its labels are set in.
void SetTextInTheGamesFonts() {
  thread_local const bool given = [] {
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(GameFontMap()));
    return true;
  }();
  static_cast<void>(given);
}

std::vector<float> Numbers(const pugi::xml_attribute& attribute) {
  std::string text = attribute.value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

class SvgDocument;

/// Every drawing there is, for letting go of what the library made of them.
struct Documents {
  std::mutex mutex;
  std::unordered_set<SvgDocument*> all;
  /// Those of them that hold it.
  std::atomic<std::size_t> parsed{0};
};

/// Never destroyed, as drawings held by other statics may outlast any static of this file.
Documents& AllDocuments() {
  static auto* documents = new Documents;
  return *documents;
}

/// A drawing that is handed to the SVG library only when its pixels are needed. Sprite pixels from the top left, y down. Its
/// parts may be rasterised on another thread, so the library's handle is used by one thread at a time. It keeps its text, from
/// which windows of the whole are cut, and from which the library's handle is made again after it has been let go.
class SvgDocument {
 public:
  SvgDocument(std::string name, std::string source, Vector2 size, Vector2 zero)
      : name_(std::move(name)), source_(std::move(source)), viewport_{0, 0, size.x, size.y}, zero_(zero) {
    const std::scoped_lock lock(AllDocuments().mutex);
    AllDocuments().all.insert(this);
  }
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;
  ~SvgDocument() {
    const std::scoped_lock lock(AllDocuments().mutex);
    AllDocuments().all.erase(this);
    if (handle_) --AllDocuments().parsed;
  }

  /// Gives up the library's handle, which holds many times the text's size for as long as it lasts, unless it has been used
  /// since `unusedSince` or is in use now: none then. The caller drops it, which takes a while for a large drawing.
  GObjectPtr<RsvgHandle> LetGo(std::chrono::steady_clock::time_point unusedSince) {
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || !handle_ || used_ >= unusedSince) return nullptr;
    parsed_ = false;
    --AllDocuments().parsed;
    return std::move(handle_);
  }

  /// Counts pixels of it to be made aside, until `EndAside`.
  void BeginAside() { ++aside_; }

  /// Gives up the library's handle once no pixels of it are still to be made aside, unless it has drawn otherwise: pixels made
  /// in a frame, as a small picture's are, would wait for it to be made again. Pixels readied ahead, such as a battle's icons
  /// and figures as it loads, would otherwise keep many times their drawing's size to the end of the scene.
  void EndAside() {
    if (--aside_ > 0 || drawnInFrame_) return;
    GObjectPtr<RsvgHandle> dropped;
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || !handle_ || aside_ > 0) return;
    parsed_ = false;
    --AllDocuments().parsed;
    dropped = std::move(handle_);
  }

  /// Where the drawing's own (0, 0) lies.
  [[nodiscard]] Vector2 Zero() const { return zero_; }

  [[nodiscard]] std::optional<Rect> InkOf(const std::string& element) {
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    SetTextInTheGamesFonts();
    const std::scoped_lock lock(mutex_);
    if (!Handle() || !rsvg_handle_has_sub(Handle(), element.c_str())) return std::nullopt;
    if (!rsvg_handle_get_geometry_for_layer(Handle(), element.c_str(), &viewport_, &ink, &logical, nullptr)) return std::nullopt;
    if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
    return Rect{static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
                static_cast<float>(ink.height)};
  }

  /// Fills the bitmap with `window` of one element, or of the whole drawing when `element` is empty, as drawn on a bitmap of
  /// `size` pixels of which this one is the part from `offset`.
  void Render(const std::string& element, const Rect& window, const PixelRect& size, Vector2 offset, Bitmap& bitmap) {
    SetTextInTheGamesFonts();
    if (element.empty() && (bitmap.width < size.width || bitmap.height < size.height) && RenderCut(size, offset, bitmap)) return;
    const std::scoped_lock lock(mutex_);
    if (aside_ == 0) drawnInFrame_ = true;
    if (!Handle()) return;
    const auto cairo = DrawOn(bitmap);
    if (offset != Vector2{}) cairo_translate(cairo.get(), -offset.x, -offset.y);
    cairo_scale(cairo.get(), size.width / double{window.width}, size.height / double{window.height});
    cairo_translate(cairo.get(), -window.x, -window.y);
    GError* error = nullptr;
    rsvg_handle_render_layer(Handle(), cairo.get(), element.empty() ? nullptr : element.c_str(), &viewport_, &error);
    Report(error);
  }

 private:
  /// Draws a window of the whole drawing through a drawing of its own, of at least the cut's least side; false where the
  /// drawing cannot be cut. Such a drawing needs no lock.
  bool RenderCut(const PixelRect& size, Vector2 offset, Bitmap& bitmap) {
    std::call_once(cutMade_, [this] {
      cut_ = SvgCut::Of(source_, static_cast<float>(viewport_.width), static_cast<float>(viewport_.height));
    });
    if (!cut_) return false;
    // A cut as large as the whole would save nothing.
    const double leastSide = cut_->LeastSide(size.width, size.height);
    if (leastSide >= std::max(size.width, size.height)) return false;
    const int least = static_cast<int>(leastSide);
    const std::string source = cut_->Source(static_cast<int>(offset.x), static_cast<int>(offset.y), std::max(bitmap.width, least),
                                            std::max(bitmap.height, least), size.width, size.height);
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error));
    if (const Owned<GError, g_error_free> failure{error}; !handle) {
      Log::Warning("{}: a window of it is drawn whole, since its cut is not a drawing: {}", name_,
                   failure ? failure->message : "");
      return false;
    }
    const auto cairo = DrawOn(bitmap);
    const RsvgRectangle viewport{0, 0, static_cast<double>(std::max(bitmap.width, least)),
                                 static_cast<double>(std::max(bitmap.height, least))};
    rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
    Report(error);
    return true;
  }

  /// Without a base address the library refuses every reference to another file.
  RsvgHandle* Handle() {
    used_ = std::chrono::steady_clock::now();
    if (!parsed_) {
      parsed_ = true;
      GError* error = nullptr;
      handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source_.data()), source_.size(), &error));
      if (handle_) ++AllDocuments().parsed;
      Report(error);
    }
    return handle_.get();
  }

  void Report(GError* failure) const {
    if (const Owned<GError, g_error_free> error{failure}) Log::Error("{}: {}", name_, error->message);
  }

  std::string name_;
  const std::string source_;
  RsvgRectangle viewport_;
  Vector2 zero_;
  bool parsed_ = false;
  GObjectPtr<RsvgHandle> handle_;
  std::once_flag cutMade_;
  std::optional<SvgCut> cut_;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point used_;
  std::atomic<int> aside_{0};
  std::atomic<bool> drawnInFrame_{false};
};

class SvgSprite final : public Sprite {
 public:
  SvgSprite(std::string name, std::shared_ptr<SvgDocument> document, std::string element, const Rect& window, Vector2 pivot,
            SpriteBorder border, float mostScale = std::numeric_limits<float>::infinity())
      : Sprite(std::move(name), {window.width, window.height}, pivot, border),
        document_(std::move(document)),
        element_(std::move(element)),
        window_(window),
        mostScale_(mostScale) {}

  [[nodiscard]] Raster Rasterise(float scale) const override {
    const PixelRect bounds = *RasterBounds(scale);
    Raster raster{Bitmap(bounds.width, bounds.height), {0, 0, Size().x, Size().y}};
    document_->Render(element_, window_, bounds, {}, raster.bitmap);
    return raster;
  }

  [[nodiscard]] bool CanRasteriseAside() const override { return true; }
  [[nodiscard]] std::shared_ptr<const void> MakingAside() const override {
    document_->BeginAside();
    return {document_.get(), [document = document_](const void*) { document->EndAside(); }};
  }
  [[nodiscard]] float MostScale() const override { return mostScale_; }

  [[nodiscard]] std::optional<PixelRect> RasterBounds(float scale) const override {
    const auto side = [scale](float length) {
      return static_cast<int>(std::clamp<float>(std::round(length * scale), 1, Bitmap::MaxSide));
    };
    return PixelRect{0, 0, side(Size().x), side(Size().y)};
  }

  [[nodiscard]] Bitmap RasteriseWindow(float scale, const PixelRect& window) const override {
    Bitmap bitmap(window.width, window.height);
    const Vector2 offset{static_cast<float>(window.x), static_cast<float>(window.y)};
    document_->Render(element_, window_, *RasterBounds(scale), offset, bitmap);
    return bitmap;
  }

  [[nodiscard]] SpritePtr Part(std::string_view id) const override {
    // A figure's parts may be cut on a worker while the game's thread asks for them: one waits for the other's part.
    const std::scoped_lock lock(partsMutex_);
    auto part = parts_.find(id);
    if (part == parts_.end()) part = parts_.emplace(id, CutOut("#" + std::string(id))).first;
    return part->second;
  }

 private:
  [[nodiscard]] SpritePtr CutOut(const std::string& element) const {
    const auto ink = document_->InkOf(element);
    if (!ink) return nullptr;
    const Rect window{ink->x - PartMargin, ink->y - PartMargin, ink->width + 2 * PartMargin, ink->height + 2 * PartMargin};
    const Vector2 zero = document_->Zero();
    const Vector2 pivot{(zero.x - window.x) / window.width, 1 - (zero.y - window.y) / window.height};
    return std::make_shared<SvgSprite>(Name() + element, document_, element, window, pivot, SpriteBorder{});
  }

  std::shared_ptr<SvgDocument> document_;
  std::string element_;
  Rect window_;
  float mostScale_;
  mutable std::mutex partsMutex_;
  mutable std::map<std::string, SpritePtr, std::less<>> parts_;
};

Vector2 ReadPivot(std::string_view name, const pugi::xml_attribute& attribute) {
  if (!attribute) return {0.5f, 0.5f};
  const auto numbers = Numbers(attribute);
  if (numbers.size() != 2) Fail("{}: data-pivot takes two numbers", name);
  return {numbers[0], numbers[1]};
}

SpriteBorder ReadBorder(std::string_view name, const pugi::xml_attribute& attribute) {
  if (!attribute) return {};
  auto numbers = Numbers(attribute);
  if (numbers.size() == 1) numbers.resize(4, numbers[0]);
  if (numbers.size() != 4) Fail("{}: data-slice takes one number or four", name);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// The longest side worth rasterising, as pixels to the drawing's unit.
float ReadMostScale(std::string_view name, const pugi::xml_attribute& attribute, Vector2 size) {
  if (!attribute) return std::numeric_limits<float>::infinity();
  const auto numbers = Numbers(attribute);
  if (numbers.size() != 1 || !std::isfinite(numbers[0]) || numbers[0] < 1)
    Fail("{}: data-max-side takes one number of pixels", name);
  return numbers[0] / std::max(size.x, size.y);
}

void SetAttribute(pugi::xml_node& node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  attribute = value.c_str();
}

/// Two numbers of an attribute, none where it is absent.
std::optional<Vector2> ReadPair(std::string_view name, const pugi::xml_attribute& attribute, bool positive) {
  if (!attribute) return std::nullopt;
  const auto numbers = Numbers(attribute);
  const auto fits = [positive](float number) { return std::isfinite(number) && (positive ? number > 0 : number >= 0); };
  if (numbers.size() != 2 || !std::ranges::all_of(numbers, fits)) {
    Fail("{}: {} takes two numbers{}", name, attribute.name(), positive ? " above 0" : ", 0 or more");
  }
  return Vector2{numbers[0], numbers[1]};
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  return Owned<char, g_free>(g_markup_escape_text(text.data(), static_cast<gssize>(text.size()))).get();
}

std::string FillSpriteParameters(std::string_view name, std::string_view svg, const SpriteParameters& parameters) {
  return Substitute(name, svg, parameters);
}

std::size_t Sprite::LetDrawingsGo(std::chrono::steady_clock::time_point undrawnSince) {
  // Dropped once the list is free again: a drawing made or gone meanwhile, as a screen's come and go on the game's thread,
  // waits only for the list to be gone through, not for the library to free them, some 4 ms for a battle's 120 drawings.
  std::vector<GObjectPtr<RsvgHandle>> dropped;
  {
    Documents& documents = AllDocuments();
    const std::scoped_lock lock(documents.mutex);
    for (SvgDocument* document : documents.all) {
      if (auto handle = document->LetGo(undrawnSince)) dropped.push_back(std::move(handle));
    }
  }
  return dropped.size();
}

std::size_t Sprite::ParsedDrawings() { return AllDocuments().parsed; }

SpritePtr Sprite::FromSvg(std::string name, std::string_view svg, const SpriteParameters& parameters) {
  std::string source = Substitute(name, svg, parameters);
  pugi::xml_document xml;
  if (const auto parsed = xml.load_buffer(source.data(), source.size()); !parsed) {
    const auto before = std::string_view(source).substr(0, static_cast<std::size_t>(parsed.offset));
    Fail("{}:{}: {}", name, std::ranges::count(before, '\n') + 1, parsed.description());
  }
  const pugi::xml_node root = xml.child("svg");
  auto view = Numbers(root.attribute("viewBox"));
  if (view.size() != 4) view = {0, 0, root.attribute("width").as_float(), root.attribute("height").as_float()};
  const Vector2 size{root.attribute("width").as_float(view[2]), root.attribute("height").as_float(view[3])};
  for (const float length : {size.x, size.y, view[2], view[3]}) {
    if (!std::isfinite(length) || length <= 0) Fail("{} is not an SVG drawing with a size", name);
  }

  const Vector2 pivot = ReadPivot(name, root.attribute("data-pivot"));
  const SpriteBorder border = ReadBorder(name, root.attribute("data-slice"));
  const float mostScale = ReadMostScale(name, root.attribute("data-max-side"), size);
  const Vector2 zero{-view[0] * size.x / view[2], -view[1] * size.y / view[3]};
  const Vector2 unit{size.x / view[2], size.y / view[3]};
  const std::optional<Vector2> bleed = ReadPair(name, root.attribute("data-bleed"), false);
  const std::optional<Vector2> kept = ReadPair(name, root.attribute("data-keep"), true);
  if (kept && (kept->x > view[2] || kept->y > view[3])) Fail("{}: data-keep is larger than the drawing", name);

  // The drawing with its bleed is the same text with the view widened, made only where a cover shows it.
  SpritePtr whole;
  if (bleed && (bleed->x > 0 || bleed->y > 0)) {
    pugi::xml_node wider = xml.child("svg");
    wider.remove_attribute("data-bleed");
    wider.remove_attribute("data-keep");
    const Vector2 margin = *bleed * 2;
    SetAttribute(wider, "viewBox",
                 fmt::format("{} {} {} {}", view[0] - bleed->x, view[1] - bleed->y, view[2] + margin.x, view[3] + margin.y));
    SetAttribute(wider, "width", fmt::format("{}", size.x + margin.x * unit.x));
    SetAttribute(wider, "height", fmt::format("{}", size.y + margin.y * unit.y));
    std::ostringstream text;
    xml.save(text, "", pugi::format_raw);
    whole = FromSvg(name + " with its bleed", text.str());
  }

  auto document = std::make_shared<SvgDocument>(name, std::move(source), size, zero);
  auto sprite =
      std::make_shared<SvgSprite>(std::move(name), std::move(document), "", Rect{0, 0, size.x, size.y}, pivot, border, mostScale);
  Sprite& made = *sprite;
  if (kept) made.kept_ = *kept * unit;
  made.bleed_ = std::move(whole);
  return sprite;
}

}  // namespace Vorlan::Engine
