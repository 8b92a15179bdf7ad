#include "Engine/Graphics/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>

#include "Core/Log.h"
#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/FontMap.h"
#include "Engine/Graphics/Glyph.h"
#include "Engine/Graphics/RichText.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {
namespace {

/// How far the middle of a full-width character lies above the baseline, in font sizes.
constexpr float CentreAboveBaseline = 0.38f;
/// A box that was sized to its text must still hold it after rounding.
constexpr float Tolerance = 0.5f;
constexpr float MaxWrapWidth = 100'000;
constexpr std::size_t LayoutsPerGeneration = 1024;
/// A paragraph's last line this short reads as a stray: "ます" alone under a full line.
constexpr int ShortTail = 2;
/// A katakana word longer than a line less this many characters breaks where it must.
constexpr int WordRoom = 3;
/// The most letters of a word that spaces set apart and that is kept whole: a longer run is running text beside a Latin word,
/// as in "すべて Vorlan 開発チームによるものです。", and breaks as text does.
constexpr int LongestSpacedWord = 8;

/// A letter of a katakana word: a break inside one splits the word, as it would a Latin one. The middle dot joins words, and
/// a break after it is fine.
bool IsKatakana(gunichar c) {
  return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FE) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

/// Whether a character's class, such as its kind or its script, is one of `classes`.
template <typename Class>
bool IsOneOf(Class found, std::initializer_list<Class> classes) {
  return std::ranges::find(classes, found) != classes.end();
}

/// Punctuation that ends a line gives a stray tail no company: "ます。" reads as alone as "ます".
bool IsPunctuation(gunichar c) {
  return IsOneOf(g_unichar_type(c), {G_UNICODE_CLOSE_PUNCTUATION, G_UNICODE_FINAL_PUNCTUATION, G_UNICODE_OTHER_PUNCTUATION});
}

/// Whether a paragraph's last line reads as a stray: its punctuation and spaces do not count.
bool IsShortTail(const char* begin, const char* end) {
  int letters = 0;
  for (const char* at = begin; at < end && letters <= ShortTail; at = g_utf8_next_char(at))
    letters += !IsPunctuation(g_utf8_get_char(at)) && !g_unichar_isspace(g_utf8_get_char(at));
  return letters <= ShortTail;
}

/// Byte ranges at the end of the paragraphs of `text`, each to be kept on one line so that no paragraph ends in a stray line:
/// from the letter before the last break that would leave one to the paragraph's end. A break after a space stays.
std::vector<std::pair<guint, guint>> ParagraphTails(const char* text) {
  std::vector<std::pair<guint, guint>> tails;
  for (const char* paragraph = text; *paragraph != 0;) {
    gint delimiter = 0;
    gint next = 0;
    pango_find_paragraph_boundary(paragraph, -1, &delimiter, &next);
    const char* const end = paragraph + delimiter;
    const char* at = end;
    int letters = 0;
    while (at > paragraph) {
      const gunichar before = g_utf8_get_char(g_utf8_prev_char(at));
      const bool isLetter = !IsPunctuation(before) && !g_unichar_isspace(before);
      if (g_unichar_isspace(before) || (isLetter && letters == ShortTail)) break;
      letters += isLetter;
      at = g_utf8_prev_char(at);
    }
    if (at > paragraph && at < end && !g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(at))))
      tails.emplace_back(static_cast<guint>(g_utf8_prev_char(at) - text), static_cast<guint>(end - text));
    if (next <= delimiter) break;
    paragraph += next;
  }
  return tails;
}

/// Byte ranges of the katakana words of `text` of two letters up to `longest`, each to be kept on one line.
std::vector<std::pair<guint, guint>> KatakanaWords(const char* text, int longest) {
  std::vector<std::pair<guint, guint>> words;
  const char* begin = nullptr;
  int letters = 0;
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    if (*at != 0 && IsKatakana(g_utf8_get_char(at))) {
      if (!begin) begin = at;
      ++letters;
      continue;
    }
    if (begin && letters > 1 && letters <= longest)
      words.emplace_back(static_cast<guint>(begin - text), static_cast<guint>(at - text));
    begin = nullptr;
    letters = 0;
    if (*at == 0) break;
  }
  return words;
}

/// A letter of Japanese script: a word that spaces set apart and that holds one is kept whole, as a Latin word is.
bool IsJapanese(gunichar c) {
  return IsOneOf(g_unichar_get_script(c), {G_UNICODE_SCRIPT_HAN, G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA});
}

/// A space between words, not a line's end: a word that stands between line breaks alone is a line, not a word.
bool IsWordSpace(gunichar c) { return c == '\t' || g_unichar_type(c) == G_UNICODE_SPACE_SEPARATOR; }

/// Byte ranges of the words of `text` that a space sets apart and that hold a Japanese letter, of two letters up to
/// `longest` and LongestSpacedWord, each to be kept on one line: "ダイゴ クラッシャー" breaks at its space rather than inside
/// its second word.
std::vector<std::pair<guint, guint>> SpacedWords(const char* text, int longest) {
  longest = std::min(longest, LongestSpacedWord);
  std::vector<std::pair<guint, guint>> words;
  const char* begin = nullptr;
  int letters = 0;
  bool japanese = false;
  bool afterSpace = false;
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const gunichar c = *at != 0 ? g_utf8_get_char(at) : 0;
    if (*at != 0 && !g_unichar_isspace(c)) {
      if (!begin) begin = at;
      ++letters;
      japanese = japanese || IsJapanese(c);
      continue;
    }
    const bool spaced = afterSpace || (*at != 0 && IsWordSpace(c));
    if (begin && spaced && japanese && letters > 1 && letters <= longest)
      words.emplace_back(static_cast<guint>(begin - text), static_cast<guint>(at - text));
    begin = nullptr;
    letters = 0;
    japanese = false;
    if (*at == 0) break;
    afterSpace = IsWordSpace(c);
  }
  return words;
}

/// Whether a line that starts before `at` begins a phrase there: after a space, or where kana that end a word give way to
/// the letters that begin the next, as in "場合は|体力".
bool StartsPhrase(const char* text, const char* at) {
  if (at == text || *at == 0) return false;
  const gunichar before = g_utf8_get_char(g_utf8_prev_char(at));
  const gunichar c = g_utf8_get_char(at);
  if (g_unichar_isspace(before)) return true;
  return g_unichar_get_script(before) == G_UNICODE_SCRIPT_HIRAGANA &&
         (g_unichar_get_script(c) == G_UNICODE_SCRIPT_HAN || IsKatakana(c));
}

int ToPango(float length) { return static_cast<int>(std::lround(length * PANGO_SCALE)); }
float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

/// Unhinted, so that one layout is right at every scale.
PangoContext* SharedContext() {
  static const GObjectPtr<PangoContext> context = [] {
    GObjectPtr<PangoContext> created(pango_font_map_create_context(GameFontMap()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(created.get(), options.get());
    pango_context_set_round_glyph_positions(created.get(), false);
    pango_context_set_language(created.get(), pango_language_from_string("ja"));
    return created;
  }();
  return context.get();
}

/// Keeps the layouts asked for lately: those that a whole generation did not ask for are dropped.
class LayoutCache {
 public:
  std::shared_ptr<const TextLayout>& Slot(std::string_view text, const TextStyle& style, TextBox box) {
    Key key{std::string(text), style, box};
    if (const auto found = young_.find(key); found != young_.end()) return found->second;
    if (auto kept = old_.extract(key)) return young_.insert(std::move(kept)).position->second;
    if (young_.size() >= LayoutsPerGeneration) old_ = std::exchange(young_, {});
    return young_[std::move(key)];
  }

  /// The layout asked for lately, if there is one, kept as `Slot` keeps it; null otherwise.
  std::shared_ptr<const TextLayout> Kept(std::string_view text, const TextStyle& style, TextBox box) {
    Key key{std::string(text), style, box};
    if (young_.contains(key) || old_.contains(key)) return Slot(text, style, box);
    return nullptr;
  }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    TextBox box;

    bool operator==(const Key&) const = default;
  };

  struct Hash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::string>{}(key.text) ^ std::hash<float>{}(key.box.width);
    }
  };

  std::unordered_map<Key, std::shared_ptr<const TextLayout>, Hash> young_;
  std::unordered_map<Key, std::shared_ptr<const TextLayout>, Hash> old_;
};

float Share(TextAlign align) { return static_cast<float>(align) / 2; }
float Share(TextVerticalAlign align) { return static_cast<float>(align) / 2; }

}  // namespace

/// Lets Pango shape and break a text, then stacks the lines by the style's own line height.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style, TextBox box)
      : style_(style), box_(box), layout_(pango_layout_new(SharedContext())) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())));
    text_ = style.rich ? RichText::Parse(valid.get(), style.size) : RichText::Plain(valid.get(), style.size);
    for (const auto& run : text_.runs)
      sprites_.push_back(run.sprite.empty() ? nullptr : Assets::FindSprite("Sprites/Text/" + run.sprite));

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FontFamily);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font.get(), ToPango(style.size));
    pango_layout_set_font_description(layout_.get(), font.get());
    pango_layout_set_auto_dir(layout_.get(), false);
    pango_layout_set_text(layout_.get(), text_.plain.c_str(), -1);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    if (style.wrap && box.width < MaxWrapWidth) {
      pango_layout_set_width(layout_.get(), ToPango(std::max(box.width, 1.0f) + Tolerance));
      katakanaWords_ = KatakanaWords(text_.plain.c_str(), FloorToInt((box.width - WordRoom * style.size) / style.size));
      spacedWords_ = SpacedWords(text_.plain.c_str(), FloorToInt(box.width / style.size));
    }
  }

  TextLayout Set() {
    result_.style_ = style_;
    float size = style_.size;
    KeepWordsIfTheyFit(size);
    while (result_.overflows_ && style_.minSize > 0 && size > style_.minSize) {
      size = std::max(size - 1, style_.minSize);
      Measure(size);
    }
    HoldTailsIfTheyFit(size);
    BalanceCentredTails(size);
    result_.carets_.resize(static_cast<std::size_t>(g_utf8_strlen(text_.plain.c_str(), -1)) + 1);
    float top = 0;
    for (const Line& line : lines_) {
      Place(line, top);
      top -= line.size * style_.lineHeight;
    }
    return std::move(result_);
  }

 private:
  struct Line {
    PangoLayoutLine* shaped;
    float width;
    float size;
  };

  void Measure(float size) {
    shrink_ = size / style_.size;
    ApplyAttributes();
    lines_.clear();
    result_.size_ = {0, 0};
    for (GSList* node = pango_layout_get_lines_readonly(layout_.get()); node; node = node->next) {
      auto* shaped = static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle extent{};
      pango_layout_line_get_extents(shaped, nullptr, &extent);
      const Line& line = lines_.emplace_back(Line{shaped, FromPango(extent.width), LargestSize(*shaped)});
      result_.size_ = {std::max(result_.size_.x, line.width), result_.size_.y + line.size * style_.lineHeight};
    }
    result_.lineCount_ = static_cast<int>(lines_.size());
    result_.outerLeading_ = (style_.lineHeight - 1) * (lines_.front().size + lines_.back().size) / 2;
    result_.overflows_ = !text_.plain.empty() && result_.Exceeds(box_);
  }

  /// Gives a paragraph's short last line company from the line above, which breaks a letter or two earlier, as long as that
  /// costs no line and the text still fits; otherwise the lines stay as they were. The other lines keep their width.
  void HoldTailsIfTheyFit(float size) {
    if (pango_layout_get_width(layout_.get()) < 0 || !HasShortTail()) return;
    const int lineCount = result_.lineCount_;
    const bool overflows = result_.overflows_;
    tails_ = ParagraphTails(text_.plain.c_str());
    Measure(size);
    if (result_.lineCount_ == lineCount && (overflows || !result_.overflows_)) return;
    tails_.clear();
    Measure(size);
  }

  /// Whether a paragraph that was wrapped ends in a line of a character or two, not counting its punctuation.
  [[nodiscard]] bool HasShortTail() const {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
      const PangoLayoutLine& line = *lines_[index].shaped;
      const bool endsParagraph = index + 1 == lines_.size() || lines_[index + 1].shaped->is_paragraph_start;
      if (line.is_paragraph_start || !endsParagraph || line.length == 0) continue;
      const char* const begin = text_.plain.c_str() + line.start_index;
      if (IsShortTail(begin, begin + line.length)) return true;
    }
    return false;
  }

  /// Words kept whole must cost no line and fit the box: first the words that spaces set apart with the katakana words, then
  /// the katakana words alone; otherwise the lines break where Pango alone would break them.
  void KeepWordsIfTheyFit(float size) {
    const auto spaced = std::exchange(spacedWords_, {});
    const auto katakana = std::exchange(katakanaWords_, {});
    Measure(size);
    if (spaced.empty() && katakana.empty()) return;
    const int lineCount = result_.lineCount_;
    for (const bool withSpaced : {true, false}) {
      if (withSpaced ? spaced.empty() : katakana.empty()) continue;
      spacedWords_ = withSpaced ? spaced : decltype(spaced){};
      katakanaWords_ = katakana;
      Measure(size);
      if (!result_.overflows_ && result_.lineCount_ == lineCount) return;
    }
    spacedWords_.clear();
    katakanaWords_.clear();
    Measure(size);
  }

  /// A centred paragraph whose last line is less than a third of the line above looks cut off: its last break moves to where
  /// the two lines come out even, to the start of a phrase if one lies near, as long as that costs no line and the text
  /// still fits. The lines above keep their breaks.
  void BalanceCentredTails(float size) {
    if (style_.align != TextAlign::Center || pango_layout_get_width(layout_.get()) < 0) return;
    std::vector<std::pair<guint, guint>> balanced;
    for (std::size_t index = 1; index < lines_.size(); ++index) {
      const Line& above = lines_[index - 1];
      const Line& last = lines_[index];
      const bool endsParagraph = index + 1 == lines_.size() || lines_[index + 1].shaped->is_paragraph_start;
      if (!endsParagraph || last.shaped->is_paragraph_start || last.width * 3 >= above.width) continue;
      if (const auto start = EvenBreak(above, last))
        balanced.emplace_back(*start, static_cast<guint>(last.shaped->start_index + last.shaped->length));
    }
    if (balanced.empty()) return;
    const int lineCount = result_.lineCount_;
    const bool overflows = result_.overflows_;
    const auto held = tails_;
    tails_.insert(tails_.end(), balanced.begin(), balanced.end());
    Measure(size);
    if (result_.lineCount_ == lineCount && (overflows || !result_.overflows_)) return;
    tails_ = held;
    Measure(size);
  }

  /// Where in `above` a break leaves it and `last` even: the chance to break nearest the middle of both, or the start of a
  /// phrase within a sixth of their width from it.
  [[nodiscard]] std::optional<guint> EvenBreak(const Line& above, const Line& last) const {
    const float middle = (above.width + last.width) / 2;
    const float reach = (above.width + last.width) / 6;
    int count = 0;
    const PangoLogAttr* const attributes = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    const char* const text = text_.plain.c_str();
    const char* const end = text + above.shaped->start_index + above.shaped->length;
    int character = CharactersBetween(0, above.shaped->start_index);
    std::optional<guint> nearest;
    std::optional<guint> phrase;
    float nearestOff = 0;
    float phraseOff = 0;
    for (const char* at = text + above.shaped->start_index; at < end; at = g_utf8_next_char(at), ++character) {
      if (character >= count || !attributes[character].is_line_break || at == text + above.shaped->start_index) continue;
      int x = 0;
      pango_layout_line_index_to_x(above.shaped, static_cast<int>(at - text), false, &x);
      const float off = std::abs(FromPango(x) - middle);
      const auto byte = static_cast<guint>(at - text);
      if (!nearest || off < nearestOff) {
        nearest = byte;
        nearestOff = off;
      }
      if (off <= reach && StartsPhrase(text, at) && (!phrase || off < phraseOff)) {
        phrase = byte;
        phraseOff = off;
      }
    }
    return phrase ? phrase : nearest;
  }

  void ApplyAttributes() {
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(list.get(), pango_attr_font_features_new("liga=0"));
    for (const auto* ranges : {&katakanaWords_, &spacedWords_, &tails_}) {
      for (const auto& [begin, end] : *ranges) {
        PangoAttribute* const whole = pango_attr_allow_breaks_new(false);
        whole->start_index = begin;
        whole->end_index = end;
        pango_attr_list_insert(list.get(), whole);
      }
    }
    if (style_.letterSpacing != 0)
      pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(ToPango(style_.letterSpacing)));
    for (std::size_t index = 0; index < text_.runs.size(); ++index) {
      const RichText::Run& run = text_.runs[index];
      const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(run.begin);
        attribute->end_index = static_cast<guint>(run.end);
        pango_attr_list_insert(list.get(), attribute);
      };
      add(pango_attr_size_new_absolute(ToPango(run.size * shrink_)));
      if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD));
      if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
      if (!run.sprite.empty()) {
        const PangoRectangle room{0, 0, ToPango(SpriteSize(index).x), 0};
        add(pango_attr_shape_new(&room, &room));
      }
    }
    pango_layout_set_attributes(layout_.get(), list.get());
  }

  [[nodiscard]] Vector2 SpriteSize(std::size_t run) const {
    if (!sprites_[run]) return {0, 0};
    const float height = text_.runs[run].size * shrink_ * 1.1f;
    return {height * sprites_[run]->Size().x / sprites_[run]->Size().y, height};
  }

  [[nodiscard]] std::size_t RunAt(int byte) const {
    const auto after = std::ranges::upper_bound(text_.runs, static_cast<std::size_t>(byte), {}, &RichText::Run::begin);
    return static_cast<std::size_t>(after - text_.runs.begin()) - 1;
  }

  [[nodiscard]] float LargestSize(const PangoLayoutLine& line) const {
    if (text_.runs.empty()) return style_.size * shrink_;
    float size = 0;
    const std::size_t last = RunAt(line.start_index + std::max(line.length - 1, 0));
    for (std::size_t run = RunAt(line.start_index); run <= last; ++run) size = std::max(size, text_.runs[run].size);
    return size * shrink_;
  }

  [[nodiscard]] int CharactersBetween(int fromByte, int toByte) const {
    return static_cast<int>(g_utf8_pointer_to_offset(text_.plain.c_str() + fromByte, text_.plain.c_str() + toByte));
  }

  void Place(const Line& line, float top) {
    const float height = line.size * style_.lineHeight;
    const float baseline = top - height / 2 - line.size * CentreAboveBaseline;
    const int start = line.shaped->start_index;
    const int first = CharactersBetween(0, start);
    float pen = (result_.size_.x - line.width) * Share(style_.align);
    std::fill(result_.carets_.begin() + first, result_.carets_.end(), Rect{pen + line.width, top - height, 0, height});

    for (GSList* node = line.shaped->runs; node; node = node->next) {
      const auto& shaped = *static_cast<PangoGlyphItem*>(node->data);
      for (int index = 0; index < shaped.glyphs->num_glyphs; ++index) {
        const PangoGlyphInfo& info = shaped.glyphs->glyphs[index];
        const int byte = shaped.item->offset + shaped.glyphs->log_clusters[index];
        const int character = first + CharactersBetween(start, byte);
        if (info.attr.is_cluster_start) result_.carets_[character].x = pen;
        const Vector2 position{pen + FromPango(info.geometry.x_offset), baseline - FromPango(info.geometry.y_offset)};
        if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) NoteMissing(info.glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
        AddPiece(RunAt(byte), Glyph::Of(shaped.item->analysis.font, info.glyph), position, character);
        pen += FromPango(info.geometry.width);
      }
    }
  }

  /// Pango draws a box with the code in it instead, which a player may take for a sign: the log says which font is lacking.
  void NoteMissing(std::uint32_t codePoint) {
    ++result_.missingGlyphs_;
    static std::set<std::uint32_t> told;
    if (told.insert(codePoint).second)
      Log::Warning("No installed font can draw U+{:04X}; the packages that the project needs bring one that can", codePoint);
  }

  void AddPiece(std::size_t run, std::shared_ptr<const Glyph> glyph, Vector2 position, int character) {
    if (sprites_[run]) {
      const Vector2 size = SpriteSize(run);
      position.y += text_.runs[run].size * shrink_ * CentreAboveBaseline - size.y / 2;
      result_.pieces_.push_back({nullptr, sprites_[run], position, size, std::nullopt, character});
    } else if (glyph) {
      result_.pieces_.push_back({std::move(glyph), nullptr, position, {}, text_.runs[run].color, character});
    }
  }

  TextStyle style_;
  TextBox box_;
  RichText text_;
  std::vector<SpritePtr> sprites_;                      ///< One for each run.
  std::vector<std::pair<guint, guint>> katakanaWords_;  ///< Byte ranges, each kept on one line.
  std::vector<std::pair<guint, guint>> spacedWords_;    ///< The same, for the words that spaces set apart.
  std::vector<std::pair<guint, guint>> tails_;          ///< The same, for the paragraphs' last letters.
  GObjectPtr<PangoLayout> layout_;
  float shrink_ = 1;
  std::vector<Line> lines_;
  TextLayout result_;
};

std::shared_ptr<const TextLayout> TextLayout::Create(std::string_view text, const TextStyle& style, TextBox box) {
  static LayoutCache cache;
  TextStyle usable = style;
  usable.size = std::clamp(style.size, RichText::MinSize, RichText::MaxSize);
  // A text that does not wrap is set alike in every box that it fits, as in none: it takes the layout of none, which a label
  // laid out by its own width has mostly been given already, rather than being set again.
  if (!usable.wrap && box != TextBox{}) {
    if (auto unboxed = cache.Kept(text, usable, {}); unboxed && !unboxed->Exceeds(box)) return unboxed;
  }
  auto& layout = cache.Slot(text, usable, box);
  if (!layout) layout = std::make_shared<TextLayout>(Typesetter(text, usable, box).Set());
  return layout;
}

bool TextLayout::Exceeds(TextBox box) const {
  return size_.x > box.width + 2 * Tolerance || size_.y - outerLeading_ > box.height + Tolerance;
}

Vector2 TextLayout::Origin(const Rect& rect) const {
  return {rect.x + (rect.width - size_.x) * Share(style_.align),
          rect.y + rect.height - (rect.height - size_.y) * Share(style_.verticalAlign)};
}

Rect TextLayout::Caret(int character, const Rect& rect) const {
  const Rect& caret = carets_[std::clamp(character, 0, Length())];
  const Vector2 origin = Origin(rect);
  return {origin.x + caret.x, origin.y + caret.y, 0, caret.height};
}

int TextLayout::CharacterAt(Vector2 point, const Rect& rect) const {
  point = point - Origin(rect);
  const auto nearest = std::ranges::min_element(carets_, {}, [point](const Rect& caret) {
    return std::pair(std::max({caret.y - point.y, point.y - caret.y - caret.height, 0.0f}), std::abs(caret.x - point.x));
  });
  return static_cast<int>(nearest - carets_.begin());
}

std::vector<std::size_t> LineBreakChances(std::string_view text, int longestWord) {
  std::vector<std::size_t> chances;
  if (text.empty() || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return chances;
  const std::string whole(text);
  const auto length = static_cast<int>(g_utf8_strlen(whole.c_str(), -1));
  std::vector<PangoLogAttr> breaks(static_cast<std::size_t>(length) + 1);
  pango_get_log_attrs(whole.c_str(), static_cast<int>(whole.size()), -1, pango_language_from_string("ja"), breaks.data(),
                      length + 1);
  auto words = KatakanaWords(whole.c_str(), longestWord);
  std::ranges::move(SpacedWords(whole.c_str(), longestWord), std::back_inserter(words));
  std::ranges::sort(words);
  auto word = words.begin();
  int character = 1;
  for (const char* at = g_utf8_next_char(whole.c_str()); *at != 0; at = g_utf8_next_char(at), ++character) {
    const auto offset = static_cast<std::size_t>(at - whole.c_str());
    while (word != words.end() && word->second <= offset) ++word;
    const bool insideWord = word != words.end() && word->first < offset;
    if (breaks[static_cast<std::size_t>(character)].is_line_break && !insideWord) chances.push_back(offset);
  }
  // The last letters hold together, so that no stray line ends the text; a break after a space stays, as a label's does.
  const char* const begin = whole.c_str();
  const char* const end = begin + whole.find_last_not_of(" \t\n\r\f") + 1;
  const auto strays = [&](std::size_t chance) {
    return begin + chance < end && !g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(begin + chance))) &&
           IsShortTail(begin + chance, end);
  };
  while (!chances.empty() && strays(chances.back())) chances.pop_back();
  return chances;
}

}  // namespace Vorlan::Engine
