/*
 * Turns the identity, placement and size attributes of a markup element into the settings of one
 * scene object. `ApplyObjectAttributes` is the way in, and every value passes through `Read`,
 * which answers nothing for an attribute that is not given, so that the caller supplies the
 * default. The geometry is worked out in a fixed order, hints, anchors, pivot, then insets,
 * because each default follows from the values before it. `IsObjectAttribute` lists the same names
 * that are read here, so the two have to change together.
 */
#include <algorithm>
#include <array>

#include "Core/Log.h"
#include "Engine/Template/Blueprint.h"

namespace Vorlan::Engine {
namespace {

/// The anchors of a rectangle: left, bottom, right, top.
struct Anchors {
  Vector2 min;
  Vector2 max;
};

// Each entry holds the min corner and then the max corner, with y growing upwards. Equal corners
// pin the object to a point, and corners that differ on an axis stretch it along that axis:
// "fill-top" spans x from 0 to 1 at y 1, so its height still comes from the size attributes.
constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},     {"top", {{0.5F, 1}, {0.5F, 1}}},          {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},   {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}}, {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"bottom-left", {{0, 0}, {0, 0}}},  {"bottom", {{0.5F, 0}, {0.5F, 0}}},       {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}},         {"fill-x", {{0, 0.5F}, {1, 0.5F}}},
    {"fill-y", {{0.5F, 0}, {0.5F, 1}}},
};

using Engine::ParseValue;

/// A name of the table, or fractions of the parent: "x y" or "left bottom right top".
void ParseValue(std::string_view text, Anchors& anchors) {
  // One digit anywhere selects the numeric form, so a name in the table must not contain any. The
  // names are gathered in table order because the index that is chosen is used on the table
  // itself.
  if (text.find_first_of("0123456789") == std::string_view::npos) {
    std::vector<std::string_view> names;
    for (const auto& named : NamedAnchors) names.push_back(named.first);
    anchors = NamedAnchors[ChooseName(text, names)].second;
    return;
  }
  const auto numbers = Parsed<std::vector<float>>(text);
  if (numbers.size() != 2 && numbers.size() != 4) Fail("\"{}\" is not two or four numbers", text);
  // Two numbers serve as both corners: "0.5 1" gives {0.5, 1} twice. Of four, the last two are the
  // max corner.
  anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

// An empty value or "auto" counts as not given, so the caller's default holds.
template <class T>
std::optional<T> Read(const Blueprint& blueprint, std::string_view name) {
  std::optional<T> value;
  if (const auto* attribute = blueprint.Find(name); attribute && !attribute->value.empty() && attribute->value != "auto") {
    attribute->where.Blame(name, [&] { ParseValue(attribute->value, value.emplace()); });
  }
  return value;
}

/// `size` sets both sides; of it and `width` or `height`, the one written last (outside the style or the widget) holds.
std::optional<float> ReadSide(const Blueprint& blueprint, std::string_view name, float Vector2::* axis) {
  const auto* side = blueprint.Find(name);
  const auto* both = blueprint.Find("size");
  // Both pointers lead to attributes of one blueprint, so the higher address is the one written
  // later. With size="100 40" and then width="60" the width is 60 and the height 40; the other way
  // round the width is 100. A later width="auto" leaves the width without a value.
  if (!both || (side && side > both)) return Read<float>(blueprint, name);
  const auto size = Read<Vector2>(blueprint, "size");
  return size ? std::optional(*size.*axis) : std::nullopt;
}

// An object with an anchor of its own does not flow; anchor="auto" reads as none, so it does.
LayoutHints ReadHints(const Blueprint& blueprint) {
  return {.width = ReadSide(blueprint, "width", &Vector2::x),
          .height = ReadSide(blueprint, "height", &Vector2::y),
          .minSize = {Read<float>(blueprint, "minWidth").value_or(0), Read<float>(blueprint, "minHeight").value_or(0)},
          .grow = Read<float>(blueprint, "grow").value_or(0),
          .alignSelf = Read<Alignment>(blueprint, "alignSelf"),
          .flows = !Read<Anchors>(blueprint, "anchor")};
}

/// One axis of a rectangle that keeps `low` and `high` from the sides it is anchored to.
struct Span {
  float offset;
  float sizeDelta;

  // When stretched, `size` is ignored and the insets shape the axis: low 10, high 30 and pivot 0.5
  // give an offset of -10 and a size delta of -40. At a single anchor only the inset of the side
  // it lies on counts: at 1, a high of 20 gives an offset of -20, and between 0 and 1 neither
  // inset has an effect.
  static Span Of(float anchorMin, float anchorMax, float pivot, std::optional<float> size, float low, float high) {
    if (anchorMin != anchorMax) return {low * (1 - pivot) - high * pivot, -low - high};
    return {anchorMin == 0 ? low : anchorMin == 1 ? -high : 0, size.value_or(0)};
  }
};

void ApplyGeometry(const Blueprint& blueprint, SceneObject& object) {
  const LayoutHints hints = ReadHints(blueprint);
  // Without an anchor an object fills its parent, and is centred along an axis whose size is given.
  const Vector2 margin{hints.width ? 0.5F : 0, hints.height ? 0.5F : 0};
  // With only a width given the corners are {0.5, 0} and {0.5, 1}: centred across, stretched
  // upwards.
  const auto [min, max] = Read<Anchors>(blueprint, "anchor").value_or(Anchors{margin, Vector2{1, 1} - margin});
  // On an axis with a single anchor the pivot defaults to that anchor, so "top-right" places the
  // object's own top right corner there and an inset moves it inwards by exactly that much.
  const Vector2 pivot =
      Read<Vector2>(blueprint, "pivot").value_or(Vector2{min.x == max.x ? min.x : 0.5F, min.y == max.y ? min.y : 0.5F});
  const Insets inset = Read<Insets>(blueprint, "inset").value_or(Insets{});
  const Span x = Span::Of(min.x, max.x, pivot.x, hints.width, inset.left, inset.right);
  // The bottom is the low side, since y grows upwards.
  const Span y = Span::Of(min.y, max.y, pivot.y, hints.height, inset.bottom, inset.top);
  const Vector2 scale = Read<Vector2>(blueprint, "scale").value_or(Vector2{1, 1});

  object.SetAnchors(min, max);
  object.SetPivot(pivot);
  object.SetSizeDelta({x.sizeDelta, y.sizeDelta});
  object.SetLocalPosition({0, 0, Read<float>(blueprint, "z").value_or(0)});
  // `x` and `y` add to the offset of the insets: at the right side, an inset of 20 and an x of 5
  // give -15.
  object.SetAnchoredPosition(
      {x.offset + Read<float>(blueprint, "x").value_or(0), y.offset + Read<float>(blueprint, "y").value_or(0)});
  object.SetLocalScale({scale.x, scale.y, 1});
  object.SetLocalRotation(Read<float>(blueprint, "rotation").value_or(0));
  object.SetHints(hints);
}

}  // namespace

bool IsObjectAttribute(std::string_view name) {
  constexpr std::string_view Names[] = {"name",   "active",   "layer",    "anchor",    "pivot", "inset",
                                        "x",      "y",        "z",        "scale",     "size",  "width",
                                        "height", "rotation", "minWidth", "minHeight", "grow",  "alignSelf"};
  return std::find(std::begin(Names), std::end(Names), name) != std::end(Names);
}

// Without their attributes the name and layer stay as the object has them, whereas `active` falls
// back to true whatever the object's state was.
void ApplyObjectAttributes(const Blueprint& blueprint, SceneObject& object) {
  object.SetName(Read<std::string>(blueprint, "name").value_or(object.Name()));
  object.SetActive(Read<bool>(blueprint, "active").value_or(true));
  object.SetLayer(Read<int>(blueprint, "layer").value_or(object.Layer()));
  ApplyGeometry(blueprint, object);
}

}  // namespace Vorlan::Engine
