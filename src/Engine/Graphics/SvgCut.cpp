#include "Engine/Graphics/SvgCut.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <pugixml.hpp>
#include <vector>

#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Engine {
namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();
/// More than any drawing nests or visits through `use`: past either, its references are taken for a loop.
constexpr int MostDepth = 64;
constexpr int MostVisits = 200'000;
constexpr std::string_view Blank = " ,\t\r\n";

std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    if (Blank.find(*at) != std::string_view::npos) {
      ++at;
      continue;
    }
    double number = 0;
    const auto [past, error] = std::from_chars(at, end, number);
    if (error != std::errc()) return {};
    numbers.push_back(number);
    at = past;
  }
  return numbers;
}

/// A plain number, without a unit or a percentage.
std::optional<double> Number(std::string_view text) {
  const auto numbers = Numbers(text);
  if (numbers.size() != 1 || !std::isfinite(numbers[0])) return std::nullopt;
  return numbers[0];
}

/// How much a `transform` list lengthens a line at most.
double Stretch(std::string_view list) {
  double stretch = 1;
  for (std::size_t at; (at = list.find_first_not_of(Blank)) != std::string_view::npos;) {
    list.remove_prefix(at);
    const std::size_t open = list.find('(');
    const std::size_t close = list.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return Unbounded;
    const std::string_view name = list.substr(0, list.substr(0, open).find_last_not_of(Blank) + 1);
    const auto values = Numbers(list.substr(open + 1, close - open - 1));
    list.remove_prefix(close + 1);
    if (name == "translate" || name == "rotate") continue;
    if (name == "scale" && !values.empty()) {
      stretch *= std::max(std::abs(values.front()), std::abs(values.back()));
    } else if (name == "matrix" && values.size() == 6) {
      stretch *= std::hypot(values[0], values[1], std::hypot(values[2], values[3]));
    } else if ((name == "skewX" || name == "skewY") && values.size() == 1) {
      stretch *= 1 + std::abs(std::tan(values[0] * std::numbers::pi / 180));
    } else {
      return Unbounded;
    }
  }
  return stretch;
}

/// The ids named by `url(#id)` in an attribute.
void AddReferences(std::string_view value, std::vector<std::string>& ids) {
  for (std::size_t at; (at = value.find("url(")) != std::string_view::npos;) {
    value.remove_prefix(at + 4);
    const std::size_t hash = value.find('#');
    const std::size_t close = value.find(')');
    if (hash == std::string_view::npos || close == std::string_view::npos || hash > close) continue;
    std::string_view id = value.substr(hash + 1, close - hash - 1);
    while (!id.empty() && (id.back() == '"' || id.back() == '\'' || id.back() == ' ')) id.remove_suffix(1);
    ids.emplace_back(id);
  }
}

std::string_view Href(const pugi::xml_node& node) {
  std::string_view href = node.attribute("href").value();
  if (href.empty()) href = node.attribute("xlink:href").value();
  return href.starts_with('#') ? href.substr(1) : std::string_view{};
}

/// Where each pattern is painted from: the most that the transforms on the way stretch its tile.
class PatternSurvey {
 public:
  explicit PatternSurvey(const pugi::xml_node& root) {
    for (const pugi::xpath_node& node : root.select_nodes(".//*[@id]"))
      ids_.emplace(node.node().attribute("id").value(), node.node());
  }

  void Walk(const pugi::xml_node& node, double stretch, std::vector<std::string> painting, int depth) {
    if (depth > MostDepth || ++visits_ > MostVisits) {
      broken_ = true;
      return;
    }
    // A transform given as a style is not read here, so it may stretch a tile by any amount.
    const bool styled = std::string_view(node.attribute("style").value()).find("transform") != std::string_view::npos;
    stretch *= styled ? Unbounded : Stretch(node.attribute("transform").value());
    for (const char* paint : {"fill", "stroke", "style"}) AddReferences(node.attribute(paint).value(), painting);
    for (const std::string& id : painting) {
      double& most = stretchOf_[id];
      most = std::max(most, stretch);
    }
    if (std::string_view(node.name()) == "use") {
      if (const auto used = ids_.find(Href(node)); used != ids_.end()) Walk(used->second, stretch, painting, depth + 1);
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element && std::string_view(child.name()) != "pattern")
        Walk(child, stretch, painting, depth + 1);
    }
  }

  [[nodiscard]] bool Broken() const { return broken_; }

  /// The most that this pattern's tile is stretched where it is painted; none where it is not.
  [[nodiscard]] double StretchOf(const std::string& id) const {
    const auto found = stretchOf_.find(id);
    return found == stretchOf_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, pugi::xml_node, std::less<>> ids_;
  std::map<std::string, double, std::less<>> stretchOf_;
  int visits_ = 0;
  bool broken_ = false;
};

/// Whether a pattern's content draws through a surface of its own, which the library sizes by the viewport.
bool IsLayered(const pugi::xml_node& pattern) {
  for (const pugi::xpath_node& node : pattern.select_nodes(".//*")) {
    const std::string_view name = node.node().name();
    if (name == "use" || name == "pattern") return true;
    for (const char* layering : {"opacity", "mask", "filter", "clip-path", "style", "class", "mix-blend-mode", "isolation"}) {
      if (node.node().attribute(layering)) return true;
    }
  }
  return false;
}

/// The largest side of a layered pattern's tile where it is painted, in the units of the root's viewBox.
double PatternTileSide(const pugi::xml_node& root) {
  PatternSurvey survey(root);
  const auto sheets = root.select_nodes(".//style");
  const bool styled = std::ranges::any_of(sheets, [](const pugi::xpath_node& sheet) {
    return std::string_view(sheet.node().child_value()).find("transform") != std::string_view::npos;
  });
  survey.Walk(root, styled ? Unbounded : 1, {}, 0);
  if (survey.Broken()) return Unbounded;
  const auto patterns = root.select_nodes(".//pattern");
  double least = 0;
  for (const pugi::xpath_node& found : patterns) {
    const pugi::xml_node pattern = found.node();
    // A pattern painted from inside another is stretched by a tile that the survey does not follow.
    std::vector<std::string> painted;
    for (const pugi::xpath_node& node : pattern.select_nodes(".//*")) {
      for (const char* paint : {"fill", "stroke", "style"}) AddReferences(node.node().attribute(paint).value(), painted);
    }
    for (const pugi::xpath_node& other : patterns) {
      if (std::ranges::find(painted, other.node().attribute("id").value()) != painted.end()) return Unbounded;
    }
    if (!IsLayered(pattern)) continue;
    const double stretch = survey.StretchOf(pattern.attribute("id").value());
    if (stretch == 0) continue;
    const auto width = Number(pattern.attribute("width").value());
    const auto height = Number(pattern.attribute("height").value());
    if (std::string_view(pattern.attribute("patternUnits").value()) != "userSpaceOnUse" || !Href(pattern).empty() || !width ||
        !height) {
      return Unbounded;
    }
    least = std::max(least, std::max(*width, *height) * stretch * Stretch(pattern.attribute("patternTransform").value()));
  }
  return least;
}

/// Where the root's start tag ends, past its `>`.
std::optional<std::size_t> StartTagEnd(std::string_view source, const pugi::xml_node& root) {
  const std::ptrdiff_t name = root.offset_debug();
  if (name < 0) return std::nullopt;
  char quote = 0;
  for (auto at = static_cast<std::size_t>(name); at < source.size(); ++at) {
    const char c = source[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at + 1;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<SvgCut> SvgCut::Of(std::string_view source, float width, float height) {
  pugi::xml_document xml;
  if (!xml.load_buffer(source.data(), source.size())) return std::nullopt;
  const pugi::xml_node root = xml.child("svg");
  const auto end = StartTagEnd(source, root);
  if (!root || !end || root.select_node(".//filter") || root.select_node(".//svg") || root.select_node(".//symbol") ||
      root.select_node(".//marker")) {
    return std::nullopt;
  }
  if (const auto styles = root.select_nodes(".//style"); std::ranges::any_of(styles, [](const pugi::xpath_node& style) {
        return std::string_view(style.node().child_value()).find("url(") != std::string_view::npos;
      })) {
    return std::nullopt;
  }
  double least = PatternTileSide(root);
  if (!std::isfinite(least)) return std::nullopt;
  if (const auto view = Numbers(root.attribute("viewBox").value()); view.size() == 4 && view[2] > 0 && view[3] > 0) {
    least *= std::max(width / view[2], height / view[3]);
  }

  // The root becomes a drawing inside the cut, with its own viewport, so that lengths in percent keep their meaning. Nested,
  // it would clip to that viewport, which the root does not.
  const bool empty = source[*end - 2] == '/';
  std::string opening = "<svg";
  std::string style;
  for (const pugi::xml_attribute& attribute : root.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "x" || name == "y" || name == "width" || name == "height") continue;
    if (name == "style") {
      style = std::string(attribute.value()) + ";";
      continue;
    }
    opening += fmt::format(R"( {}="{}")", name, EscapeXml(attribute.value()));
  }
  opening +=
      fmt::format(R"( width="{}" height="{}" style="{}overflow:visible"{}>)", width, height, EscapeXml(style), empty ? "/" : "");
  return SvgCut(std::move(opening), empty ? std::string() : std::string(source.substr(*end)), width, height,
                static_cast<float>(least));
}

double SvgCut::LeastSide(int width, int height) const {
  return std::ceil(leastSide_ * std::max(static_cast<double>(width) / width_, static_cast<double>(height) / height_));
}

std::string SvgCut::Source(int x, int y, int width, int height, int wholeWidth, int wholeHeight) const {
  // Every number here is whole or as the drawing gives it, so the cut is placed exactly: the library reads numbers in single
  // precision.
  std::string source = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><svg x="{}" y="{}" width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none" style="overflow:visible">)",
      width, height, -x, -y, wholeWidth, wholeHeight, width_, height_);
  source.reserve(source.size() + opening_.size() + body_.size() + 16);
  source += opening_;
  source += body_;
  source += "</svg></svg>";
  return source;
}

}  // namespace Vorlan::Engine
