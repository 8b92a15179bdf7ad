/*
 * Reads clips from template elements and moves a playhead over them. ReadClip gathers tracks and
 * marks, calling itself through Include for clips of the theme, and then sorts them and settles
 * the length. The playhead depends on that: it expects marks in order of time and none after the
 * end. It runs to the nearest stop, returns it, and leaves the unused time in the caller's
 * variable, so the caller repeats until nothing comes back. It points to its clip, which must
 * outlive it.
 */
#include "Engine/Animation/Clip.h"

#include "Core/Log.h"
#include "Engine/Template/Theme.h"

namespace Vorlan::Engine {
namespace {

/// Frame lengths add up inexactly; a mark must not come a frame late for that.
constexpr double Slack = 1e-5;
/// A shorter clip cannot loop: a long frame would go round it without end.
constexpr float MinLoopDuration = 1e-3f;
// Bounds the recursion, as a clip that includes itself would never finish reading. A chain of more
// than eight inclusions is refused as well.
constexpr int MaxNesting = 8;

using Names = std::initializer_list<std::string_view>;

// "Panel" and "Icon" give "Panel/Icon"; if either is empty, the other stands alone without a
// slash.
std::string Beneath(const std::string& outer, const std::string& inner) {
  return outer.empty() || inner.empty() ? outer + inner : outer + "/" + inner;
}

void AddTrack(Clip& clip, const Element& element, const Attribute& keys, std::optional<float> duration, Ease ease) {
  const auto target = element.Get<std::string>("target", {});
  const auto add = [&](AnimatedProperty property) {
    Track track{target, property, {}, element.where};
    if (property == AnimatedProperty::Color) {
      track.curve = Curve<Color>::Read(keys.value, duration, ease);
    } else {
      // Being active is on or off, so its keys step whatever ease is asked for.
      track.curve = Curve<float>::Read(keys.value, duration, property == AnimatedProperty::Active ? Ease::Step : ease);
    }
    std::visit([&](const auto& curve) { clip.duration = std::max(clip.duration, curve.keys.back().time); }, track.curve);
    clip.tracks.push_back(std::move(track));
  };
  if (keys.name == "scale") {
    add(AnimatedProperty::ScaleX);
    add(AnimatedProperty::ScaleY);
  } else {
    add(Parsed<AnimatedProperty>(keys.name));
  }
}

/// Every attribute that has no other meaning is a property with its keys.
void AddTracks(Clip& clip, const Element& element, std::optional<float> duration, Ease ease, Names own, Names reserved = {}) {
  ease = element.Get("ease", ease);
  for (const Attribute& attribute : element.attributes) {
    const std::string_view name = attribute.name;
    if (name == "target" || name == "ease" || std::ranges::count(own, name) + std::ranges::count(reserved, name) > 0) continue;
    element.where.Blame(name, [&] { AddTrack(clip, element, attribute, duration, ease); });
  }
}

Clip::Mark ReadMark(const Element& element) {
  const float time = element.Get<float>("at", 0);
  if (time < 0) element.where.Fail("at must not be negative");
  if (element.tag == "event") return {{time, element.Get("name"), element.Get<float>("value", 0)}};
  // A cue's time is kept in the event part too, so that sorting and the playhead treat both kinds
  // of mark alike.
  return {{time},
          Cue{element.Get<std::string>("target", {}), element.Get<std::string>("play", {}), element.Get("loop", false),
              element.where}};
}

Clip ReadClip(const Element& element, Names reserved, int depth);

/// Copies in the theme's clip that `element` names, moved to its target and its time, and stretched to its duration.
void Include(Clip& clip, const Element& element, int depth) {
  const auto name = element.Get("clip");
  const Element* standard = Theme::Find("clip", name);
  if (!standard) element.where.Fail(fmt::format("the theme has no clip \"{}\"", name));
  if (depth >= MaxNesting) element.where.Fail(fmt::format("the clip \"{}\" includes itself", name));
  Clip included = ReadClip(*standard, {}, depth + 1);

  const auto target = element.Get<std::string>("target", {});
  const float start = element.Get<float>("at", 0);
  const float duration = element.Get("duration", included.duration);
  if (start < 0 || duration < 0) element.where.Fail("at and duration must not be negative");
  // A key at 0.5 in a clip of 2 seconds, included at 1 with a duration of 4, moves to 1 + 0.5 / 2
  // * 4 = 2. A clip without length has all its keys put at the start.
  const auto move = [&](float& time) { time = start + (included.duration > 0 ? time / included.duration * duration : 0); };
  for (Track& track : included.tracks) {
    track.target = Beneath(target, track.target);
    // Errors then point to the including element and not to the theme.
    track.where = element.where;
    std::visit([&](auto& curve) { std::ranges::for_each(curve.keys, [&](auto& key) { move(key.time); }); }, track.curve);
    clip.tracks.push_back(std::move(track));
  }
  for (Clip::Mark& mark : included.marks) {
    move(mark.event.time);
    if (mark.cue) mark.cue->target = Beneath(target, mark.cue->target);
    clip.marks.push_back(std::move(mark));
  }
  clip.duration = std::max(clip.duration, start + duration);
  // Looping passes on through a `clip` attribute but not from a <use>, which is just one piece of
  // the whole.
  clip.loop = clip.loop || (included.loop && element.tag != "use");
}

void ArrangeTakeOvers(std::vector<Track>& tracks) {
  const auto start = [](const Track& track) {
    return std::visit([](const auto& curve) { return curve.keys.front().time; }, track.curve);
  };
  std::ranges::stable_sort(tracks, {}, start);
  for (auto track = tracks.begin(); track != tracks.end(); ++track) {
    const auto same = [&](const Track& other) { return other.target == track->target && other.property == track->property; };
    // When tracks of one target and property start at 0 and 1.5, the second takes over at 1.5 and
    // the first has no such time. Assigned in either case, because an included track brings a
    // value from its own clip that no longer fits.
    track->takesOverAt = std::any_of(tracks.begin(), track, same) ? std::optional(start(*track)) : std::nullopt;
  }
}

Clip ReadClip(const Element& element, Names reserved, int depth) {
  Clip clip{.name = element.Get<std::string>("name", {})};
  const auto duration = element.Get<std::optional<float>>("duration", {});
  const Ease ease = element.Get("ease", Ease::InOutSine);
  // Included before the element's own tracks are read: the sort is stable, so at equal start times
  // the own track comes later and takes over.
  if (element.Find("clip")) Include(clip, element, depth);
  AddTracks(clip, element, duration, ease, {"name", "duration", "loop", "clip"}, reserved);
  for (const Element& child : element.children) {
    if (child.tag == "track") {
      AddTracks(clip, child, duration, ease, {});
    } else if (child.tag == "use") {
      Include(clip, child, depth);
    } else if (child.tag == "event" || child.tag == "cue") {
      clip.marks.push_back(ReadMark(child));
    } else {
      child.where.Fail(fmt::format("a clip holds <track>, <use>, <event> and <cue>, but no <{}>", child.tag));
    }
  }
  ArrangeTakeOvers(clip.tracks);
  std::ranges::stable_sort(clip.marks, {}, [](const Clip::Mark& mark) { return mark.event.time; });
  if (!clip.marks.empty()) clip.duration = std::max(clip.duration, clip.marks.back().event.time);
  // Content that runs too long is refused, not cut, while rounding in the sums is forgiven. A
  // longer duration than the content needs just extends the clip.
  if (duration && clip.duration > *duration + Slack)
    element.where.Fail(fmt::format("the clip outlasts its duration: it ends at {}", clip.duration));
  clip.duration = std::max(clip.duration, duration.value_or(0));
  clip.loop = element.Get("loop", clip.loop);
  return clip;
}

}  // namespace

Clip Clip::Read(const Element& element, Names reserved) { return ReadClip(element, reserved, 0); }

Playhead::Playhead(const Clip& clip, bool loop, float time) : clip_(&clip), loop_(loop), elapsed_(std::max(time, 0.0f)) {
  const bool wraps = loop && clip.duration >= MinLoopDuration && elapsed_ > clip.duration;
  // Five seconds into a looping clip of 2 give a time of 1, while the elapsed time stays 5;
  // without the loop the time stops at 2. Marks before that time are then skipped, but one exactly
  // on it is still met.
  time_ = wraps ? std::fmod(elapsed_, clip.duration) : std::min<double>(elapsed_, clip.duration);
  while (nextMark_ < clip.marks.size() && clip.marks[nextMark_].event.time < time_) ++nextMark_;
}

std::optional<Playhead::Stop> Playhead::Advance(float& seconds) {
  if (!clip_) return std::nullopt;
  // An infinite step would never be used up and would send a loop round for ever.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  const Clip::Mark* mark = nextMark_ < clip_->marks.size() ? &clip_->marks[nextMark_] : nullptr;
  const double stop = mark ? mark->event.time : clip_->duration;
  // With a stop at 0.5, reaching 0.499995 already counts as arriving. After the end the clip's
  // time stands still, but the elapsed time goes on.
  if (ended_ || time_ + seconds + Slack < stop) {
    if (!ended_) time_ += seconds;
    elapsed_ += std::exchange(seconds, 0);
    return std::nullopt;
  }

  // The slack can put the stop slightly beyond the time given; the minimum keeps the remainder
  // from going below zero.
  const auto used = std::min(static_cast<float>(stop - time_), seconds);
  seconds -= used;
  elapsed_ += used;
  // Set to the stop itself, so that rounding does not build up from one stop to the next.
  time_ = stop;
  if (mark) {
    ++nextMark_;
  } else if (loop_ && clip_->duration >= MinLoopDuration) {
    time_ = 0;
    nextMark_ = 0;
  } else {
    ended_ = true;
  }
  return Stop{mark};
}

}  // namespace Vorlan::Engine
