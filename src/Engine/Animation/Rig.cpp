/*
 * Reads a figure's bones, parts and animations from markup and works out where its bones stand at
 * a given time. `Extend` takes in the bases before the element's own children, so a rig builds on
 * what it inherits. Animations refer to bones by index, and a pose has one entry per bone in the
 * same order. `PoseAt` makes such a pose, and `Place` turns it into transforms and colours that
 * pass down from parent to child.
 */
#include "Engine/Animation/Rig.h"

#include "Core/Log.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {
namespace {

// A rig that leads back to itself is known by depth alone: levels 0 to 7 are read and level 8
// fails, so a longer chain without a loop fails too.
constexpr int MaxBases = 8;

std::shared_ptr<const Element> FindRigFile(std::string_view address) {
  auto markup = Assets::FindMarkup(address);
  if (!markup) Fail("there is no rig {}", address);
  return markup;
}

std::vector<std::string> Words(const Element& element, std::string_view attribute, std::string fallback = {}) {
  const auto text = element.Get(attribute, std::move(fallback));
  const auto words = SplitList(text);
  return {words.begin(), words.end()};
}

void Apply(const Track& track, float time, BonePose& bone) {
  if (time < track.takesOverAt) return;
  if (const auto* colors = std::get_if<Curve<Color>>(&track.curve)) {
    // Colour keys leave the alpha to `Alpha` tracks, so the two mix in either order, and an alpha
    // in a colour key has no effect.
    bone.color = colors->At(time).WithAlpha(bone.color.a);
    return;
  }
  const float value = std::get<Curve<float>>(track.curve).At(time);
  switch (track.property) {
    case AnimatedProperty::X:
      bone.offset.x = value;
      break;
    case AnimatedProperty::Y:
      bone.offset.y = value;
      break;
    case AnimatedProperty::Rotation:
      bone.rotation = value;
      break;
    case AnimatedProperty::ScaleX:
      bone.scale.x = value;
      break;
    case AnimatedProperty::ScaleY:
      bone.scale.y = value;
      break;
    case AnimatedProperty::Alpha:
      bone.color.a = value;
      break;
    default:
      bone.active = value > 0;
      break;
  }
}

}  // namespace

RigPtr Rig::Read(const Element& element) {
  auto rig = std::make_shared<Rig>();
  rig->Extend(element, 0);
  return rig;
}

void Rig::Extend(const Element& element, int depth) {
  if (element.tag != "rig") element.where.Fail(fmt::format("expected a <rig>, not <{}>", element.tag));
  if (depth >= MaxBases) element.where.Fail("the rig is its own base");
  // Bone names are unique across the rig and its bases, so two bases that bring the same bone
  // fail.
  for (const std::string& base : Words(element, "base")) {
    element.where.Blame("base", [&] { Extend(*FindRigFile(base), depth + 1); });
  }
  for (const Element& child : element.children) {
    if (child.tag == "animation") {
      AddAnimation(child);
    } else {
      AddBone(child, BoneIndex(child.Get<std::string>("parent", {}), child.where));
    }
  }
  SortParts(element);
}

void Rig::AddBone(const Element& element, int parent) {
  if (element.tag != "bone") element.where.Fail(fmt::format("expected a <bone>, not <{}>", element.tag));
  const auto name = element.Get("name");
  if (std::ranges::count(bones_, name, &Bone::name) > 0) element.where.Fail(fmt::format("there is a bone \"{}\" already", name));

  // Joints are written as the drawing has them, where y points down.
  const Vector2 joint = element.Find("at") ? element.Get<Vector2>("at") * Vector2{1, -1} : bones_[parent].joint;
  // Kept as an index, because adding children can move the vector's elements. A parent is stored
  // before its children, which `Place` relies on.
  const int index = static_cast<int>(bones_.size());
  bones_.push_back({name, parent, joint, {.color = Color::White().WithAlpha(element.Get<float>("alpha", 1))}});
  for (std::string& id : Words(element, "parts", name)) parts_.push_back({std::move(id), index});
  for (const Element& child : element.children) AddBone(child, index);
}

void Rig::AddAnimation(const Element& element) {
  const auto name = element.Get("name");
  const auto motion = std::make_shared<Motion>(Motion{Clip::Read(element, {"mirror"})});
  for (const Track& track : motion->clip.tracks) {
    if (track.property == AnimatedProperty::Fill || track.property == AnimatedProperty::OrthographicSize) {
      track.where.Fail(fmt::format("a bone has no {}", track.property));
    }
    // Kept in step with the tracks, so that `PoseAt` reads both with one index. The lookup sees
    // the bones added so far, so a bone must be declared before an animation that moves it.
    motion->bones.push_back(BoneIndex(track.target, track.where));
  }
  for (const Clip::Mark& mark : motion->clip.marks) {
    if (mark.cue) mark.cue->where.Fail("a figure's animation takes events, but no cues");
  }

  // Compares the clip's name, not the animation's, so a new "Walk" removes both "Walk_L" and
  // "Walk_R" of a base.
  std::erase_if(animations_, [&](const Animation& inherited) { return inherited.motion->clip.name == name; });
  if (element.Get("mirror", true)) {
    animations_.push_back({name + "_L", motion, true});
    animations_.push_back({name + "_R", motion, false});
  } else {
    animations_.push_back({name, motion, false});
  }
}

/// The parts that `order` names come first, and the others in front of them as they were declared.
void Rig::SortParts(const Element& element) {
  const auto order = Words(element, "order");
  for (const std::string& id : order) {
    if (std::ranges::count(parts_, id, &Part::id) == 0) element.where.Fail(fmt::format("no bone carries the part \"{}\"", id));
  }
  // A part that `order` leaves out gets the position past its end. With leg and arm named, the
  // parts head, arm, leg become leg, arm, head. Without an order all tie, and the stable sort
  // keeps the inherited one.
  std::ranges::stable_sort(parts_, {}, [&](const Part& part) { return std::ranges::find(order, part.id) - order.begin(); });
}

int Rig::BoneIndex(std::string_view name, const SourceLine& where) const {
  const auto bone = std::ranges::find(bones_, name, &Bone::name);
  if (bone == bones_.end()) where.Fail(fmt::format("there is no bone \"{}\"", name));
  return static_cast<int>(bone - bones_.begin());
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations_, name, &Animation::name);
  return found == animations_.end() ? nullptr : &*found;
}

Pose Rig::PoseAt(const Animation* animation, float time) const {
  Pose pose;
  pose.reserve(bones_.size());
  // Each call starts from rest, so a property without a track keeps its resting value and nothing
  // carries over from an earlier pose.
  for (const Bone& bone : bones_) pose.push_back(bone.rest);
  if (!animation) return pose;
  const auto& [clip, bones] = *animation->motion;
  for (std::size_t track = 0; track < bones.size(); ++track) Apply(clip.tracks[track], time, pose[bones[track]]);
  return pose;
}

std::vector<std::pair<int, float>> Rig::Reveals(const Animation& animation) const {
  std::vector<std::pair<int, float>> reveals;
  const auto& [clip, bones] = *animation.motion;
  for (std::size_t track = 0; track < bones.size(); ++track) {
    const Track& changes = clip.tracks[track];
    const auto* alpha = std::get_if<Curve<float>>(&changes.curve);
    if (changes.property != AnimatedProperty::Alpha || !alpha || !IsHiddenAtRest(bones[track])) continue;
    // Takes the time of the first key above 0, not the start of the fade towards it: keys of 0 at
    // 0.2 and 1 at 0.5 give 0.5.
    const auto shows = std::ranges::find_if(alpha->keys, [](const auto& key) { return key.value > 0; });
    if (shows != alpha->keys.end()) reveals.emplace_back(bones[track], shows->time);
  }
  return reveals;
}

std::vector<BonePlacement> Rig::Place(const Pose& pose, bool mirrored) const {
  // Mirroring flips the figure as a whole about x = 0, so the same pose serves both sides.
  const BonePlacement figure{Affine::Scaling({mirrored ? -1.0f : 1.0f, 1}), Color::White()};
  std::vector<BonePlacement> placements;
  placements.reserve(bones_.size());
  for (const Bone& bone : bones_) {
    // The number of placements so far is this bone's index.
    const BonePose& posed = pose[placements.size()];
    const BonePlacement& parent = bone.parent < 0 ? figure : placements[bone.parent];
    // Moves the joint to the origin, scales and turns, then moves it back with the offset. With a
    // joint at x = 10 and a scale of 2, a point at 12 goes to 2, 4 and then 14, while the joint
    // stays at 10.
    const Affine aroundJoint =
        Affine::From(bone.joint + posed.offset, posed.rotation, posed.scale) * Affine::Translation(-bone.joint);
    // An inactive bone turns clear, and since colours multiply, so does everything below it.
    placements.push_back({parent.transform * aroundJoint, posed.active ? parent.color * posed.color : Color::Clear()});
  }
  return placements;
}

// Reads the markup afresh, so two fields that name the same rig hold separate copies.
void ParseValue(std::string_view text, RigPtr& rig) { rig = Rig::Read(*FindRigFile(text)); }

}  // namespace Vorlan::Engine
