/*
 * Turns tagged text into plain text and a list of styled runs. The text is walked once from the
 * front: a tag that Apply accepts changes the open styles or adds a sprite's placeholder, and
 * everything else goes through Append with the styles open at that moment. Size and colour are
 * stacks, bold and italic are counters, so one kind can close without touching another.
 */
#include "Engine/Graphics/RichText.h"

#include "Core/Text.h"

namespace Vorlan::Engine {
namespace {

constexpr std::string_view SpritePlaceholder = "\uFFFC";

std::string_view Unquoted(std::string_view text) {
  text = Text::Trim(text);
  const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  return quoted ? text.substr(1, text.size() - 2) : text;
}

class Parser {
 public:
  explicit Parser(float baseSize) : sizes_{baseSize} {}

  RichText Parse(std::string_view text) {
    while (!text.empty()) {
      // Another `<` before any `>` means that this one is text: in `<x<b>` the `<x` is kept and
      // `<b>` is still read as a tag.
      const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
      if (end != std::string_view::npos && text[end] == '>' && Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        continue;
      }
      // Searching from 1 passes over a `<` that was just refused, so each round takes at least one
      // byte off the text.
      const std::string_view stretch = text.substr(0, text.find('<', 1));
      Append(stretch);
      text.remove_prefix(stretch.size());
    }
    return std::move(result_);
  }

 private:
  /// False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    const auto [rawName, rawValue] = Text::Cut(tag, "=");
    const std::string name = Text::ToLower(rawName);
    const std::string_view value = Unquoted(rawValue);
    if (name.starts_with('/')) return Close(name.substr(1));
    if (name == "color") return OpenColor(value);
    if (name == "size") return OpenSize(value);
    if (name == "sprite name" && !value.empty()) {
      Append(SpritePlaceholder).sprite = value;
    } else if (name == "b") {
      ++bold_;
    } else if (name == "i") {
      ++italic_;
    } else {
      return false;
    }
    return true;
  }

  bool OpenColor(std::string_view value) {
    const auto color = Color::ParseHtml(value);
    if (color) colors_.push_back(color);
    return color.has_value();
  }

  // Relative sizes count from the base size, not from the enclosing tag: with a base of 20, `+4`
  // inside `50%` gives 24, not 14.
  bool OpenSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    auto size = Text::ParseNumber<float>(value.substr(0, value.size() - (percent ? 1 : 0)));
    if (!size) return false;
    if (percent) {
      *size *= sizes_.front() / 100;
    } else if (value.starts_with('+') || value.starts_with('-')) {
      *size += sizes_.front();
    }
    sizes_.push_back(Clamp(*size, RichText::MinSize, RichText::MaxSize));
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "color") {
      if (colors_.size() > 1) colors_.pop_back();
    } else if (name == "size") {
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (name == "b" || name == "i") {
      int& depth = name == "b" ? bold_ : italic_;
      depth = std::max(depth - 1, 0);
    } else {
      return false;
    }
    return true;
  }

  // The reference holds only until the next run is added, as the vector may move its runs.
  RichText::Run& Append(std::string_view text) {
    const std::size_t begin = result_.plain.size();
    result_.plain += text;
    return result_.runs.emplace_back(
        RichText::Run{begin, result_.plain.size(), sizes_.back(), colors_.back(), bold_ > 0, italic_ > 0});
  }

  RichText result_;
  // The bottom entry is the base size, which Close never pops, so `back()` always has a value.
  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float baseSize) { return Parser(baseSize).Parse(text); }

// Empty text still gets one run, of no length, where Parse gives none.
RichText RichText::Plain(std::string_view text, float size) { return {std::string(text), {{.end = text.size(), .size = size}}}; }

std::string RichText::Strip(std::string_view text) { return Text::Replace(Parse(text, MinSize).plain, SpritePlaceholder, ""); }

}  // namespace Vorlan::Engine
