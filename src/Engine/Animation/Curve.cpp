/*
 * Turns the text of a curve into keys in one pass, where a key with a known time also settles the
 * untimed ones waiting before it, and leaves the values as views into `text`, which must outlive
 * them.
 */
#include "Engine/Animation/Curve.h"

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Engine {

std::vector<WrittenKey> ReadKeys(std::string_view text, std::optional<float> duration, Ease ease) {
  const auto pieces = SplitList(text, ";");
  if (pieces.empty()) Fail("there are no keys");

  std::vector<WrittenKey> keys;
  std::size_t lastTimed = 0;
  for (std::string_view piece : pieces) {
    const std::size_t index = keys.size();
    std::optional<float> time;
    if (Text::Contains(piece, ":")) {
      const auto [before, after] = Text::Cut(piece, ":");
      time = Parsed<float>(Text::Trim(before));
      piece = Text::Trim(after);
    } else if (index == 0) {
      time = 0;
    } else if (index + 1 == pieces.size()) {
      if (!duration) Fail("the last key needs a time, or the clip a duration");
      time = duration;
    }
    const auto [value, ownEase] = Text::Cut(piece, " ");
    keys.push_back({time.value_or(0), value, ownEase.empty() ? ease : Parsed<Ease>(Text::Trim(ownEase))});
    if (!time) continue;

    const float from = keys[lastTimed].time;
    // Equal times pass, and make the value jump there.
    if (*time < std::max(from, 0.0f)) Fail("the key at {} is out of order", *time);
    // The keys since the last timed one still hold a placeholder of 0. In "0; 1; 4:0" the third
    // key has the time 4, so the second lands at Lerp(0, 4, 1 / 2) = 2.
    for (std::size_t between = lastTimed + 1; between < index; ++between) {
      keys[between].time = Lerp(from, *time, static_cast<float>(between - lastTimed) / static_cast<float>(index - lastTimed));
    }
    lastTimed = index;
  }
  return keys;
}

}  // namespace Vorlan::Engine
