/*
 * Moves clip values onto scene objects without losing where those objects rest. `Bind` pairs each
 * track it can place with a channel, one per object and property, and `Pose` sends the curves'
 * values through `Channel::Set`, which combines them with the rest and writes them. Channels
 * outlive bindings, so `Reset` also undoes clips bound earlier. `Rehearse` works on a copy, and
 * `Start` answers a cue without touching a channel.
 */
#include "Engine/Animation/Poser.h"

#include "Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {
namespace {

using Property = AnimatedProperty;

/// A path below the root, whose first name may lie at any depth.
SceneObject* FindTarget(SceneObject& root, std::string_view path) {
  if (path.empty()) return &root;
  // Tests the whole path, so an object that matches the first name but lacks the rest below it is
  // passed over.
  SceneObject* holder = root.FindIf([path](SceneObject& object) { return object.Find(path) != nullptr; }, Inactive::Include);
  return holder ? holder->Find(path) : nullptr;
}

// `Bind` asks this first, because reading and writing require the component. `Alpha` needs none,
// since its group is added on demand.
bool Has(const SceneObject& object, Property property) {
  if (property == Property::Color) return object.GetComponent<Graphic>() || object.GetComponent<Renderer>();
  if (property == Property::Fill) return object.GetComponent<Graphic>();
  return property != Property::OrthographicSize || object.GetComponent<Camera>();
}

float ReadNumber(SceneObject& object, Property property) {
  switch (property) {
    case Property::X:
      return object.AnchoredPosition().x;
    case Property::Y:
      return object.AnchoredPosition().y;
    case Property::Rotation:
      return object.LocalRotation();
    case Property::ScaleX:
      return object.LocalScale().x;
    case Property::ScaleY:
      return object.LocalScale().y;
    case Property::Alpha:
      return object.GetOrAddComponent<CanvasGroup>().Alpha();
    case Property::Fill:
      return object.Require<Graphic>().FillAmount();
    case Property::OrthographicSize:
      return object.Require<Camera>().OrthographicSize();
    default:
      return object.ActiveSelf() ? 1 : 0;
  }
}

void WriteNumber(SceneObject& object, Property property, float value) {
  const Vector3 scale = object.LocalScale();
  switch (property) {
    case Property::X:
      return object.SetAnchoredX(value);
    case Property::Y:
      return object.SetAnchoredY(value);
    case Property::Rotation:
      return object.SetLocalRotation(value);
    case Property::ScaleX:
      return object.SetLocalScale({value, scale.y, scale.z});
    case Property::ScaleY:
      return object.SetLocalScale({scale.x, value, scale.z});
    case Property::Alpha:
      return object.GetOrAddComponent<CanvasGroup>().SetAlpha(value);
    case Property::Fill:
      return object.Require<Graphic>().SetFillAmount(value);
    case Property::OrthographicSize:
      return object.Require<Camera>().SetOrthographicSize(value);
    default:
      return object.SetActive(value > 0);
  }
}

Poser::Value Read(SceneObject& object, Property property) {
  if (property != Property::Color) return ReadNumber(object, property);
  const auto* graphic = object.GetComponent<Graphic>();
  return graphic ? graphic->GetColor() : object.Require<Renderer>().GetColor();
}

void Write(SceneObject& object, Property property, const Poser::Value& value) {
  if (property != Property::Color) {
    WriteNumber(object, property, std::get<float>(value));
  } else if (auto* graphic = object.GetComponent<Graphic>()) {
    graphic->SetColor(std::get<Color>(value));
  } else {
    object.Require<Renderer>().SetColor(std::get<Color>(value));
  }
}

Poser::Value Combined(Property property, const Poser::Value& rest, const Poser::Value& keyed) {
  // A rest of 100 with a key of -20 gives an X of 80, and a resting scale of 2 with a key of 0.5
  // gives 1.
  if (property == Property::X || property == Property::Y || property == Property::Rotation)
    return std::get<float>(rest) + std::get<float>(keyed);
  if (property == Property::ScaleX || property == Property::ScaleY) return std::get<float>(rest) * std::get<float>(keyed);
  return keyed;
}

}  // namespace

void Poser::Channel::Set(const std::optional<Value>& keyed) {
  if (!object) return;
  // A value other than the one last written is someone else's change and becomes the rest. On the
  // first call `written` is empty and differs from any value, which is how the rest is first
  // learnt.
  if (const Value present = Read(*object, property); present != written) rest = present;
  Write(*object, property, keyed ? Combined(property, rest, *keyed) : rest);
  // Writing may run hooks that destroy the object, hence the second check. Reading back keeps a
  // value that the object stores differently from passing for a foreign change next time.
  if (object) written = Read(*object, property);
}

void Poser::Bind(const Clip& clip, SceneObject& root) {
  // The channels stay, or a clip bound in the middle of another would take posed values for
  // resting ones.
  bindings_.clear();
  for (const Track& track : clip.tracks) {
    SceneObject* object = FindTarget(root, track.target);
    if (!object || !Has(*object, track.property)) {
      Log::Error("{}: {} has no \"{}\" whose {} could be animated.", track.where.ToString(), root.Name(), track.target,
                 track.property);
      continue;
    }
    // Tracks for the same property of one object share a channel, since two would take each
    // other's writing for a new rest. A deque keeps the pointers in earlier bindings valid as it
    // grows.
    const auto known = std::ranges::find_if(
        channels_, [&](const Channel& channel) { return channel.object.Get() == object && channel.property == track.property; });
    bindings_.push_back({&track, known != channels_.end() ? &*known : &channels_.emplace_back(Channel{object, track.property})});
  }
}

// By index, because switching an object on runs its hooks, which may bind another clip.
void Poser::Pose(float time) {
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    // Copied, since the hooks may replace the bindings while the channel is being set.
    const auto [track, channel] = bindings_[index];
    // No time is less than an empty `takesOverAt`, so a track without one applies throughout. With
    // 0.5, the earlier track's value stands at 0.3.
    if (time < track->takesOverAt) continue;
    channel->Set(std::visit([time](const auto& curve) { return Value(curve.At(time)); }, track->curve));
  }
}

void Poser::Reset() {
  for (std::size_t index = 0; index < channels_.size(); ++index) channels_[index].Set(std::nullopt);
}

void Poser::Rehearse(const Clip& clip, SceneObject& root, float time, const std::function<void()>& posed) const {
  Poser rehearsal;
  // Copied before `Bind`, which then finds the known rests and points its bindings at the copies.
  rehearsal.channels_ = channels_;
  rehearsal.Bind(clip, root);
  struct Shown {
    Handle<SceneObject> object;
    Property property;
    Value value;
  };
  // Holds what is shown now, perhaps a pose, read in full before the first write. Put back
  // exactly, it still matches what this poser last wrote, so its next `Set` sees no foreign
  // change.
  std::vector<Shown> before;
  for (const Binding& binding : rehearsal.bindings_) {
    const Channel& channel = *binding.channel;
    if (channel.object) before.push_back({channel.object, channel.property, Read(*channel.object, channel.property)});
  }
  const auto putBack = [&before] {
    for (const Shown& shown : before) {
      if (shown.object) Write(*shown.object, shown.property, shown.value);
    }
  };
  rehearsal.Pose(time);
  try {
    posed();
  } catch (...) {
    putBack();
    throw;
  }
  putBack();
}

ICueTarget* Poser::Start(const Cue& cue, SceneObject& root) {
  SceneObject* object = FindTarget(root, cue.target);
  const Handle<ICueTarget> target = object ? object->GetComponentInChildren<ICueTarget>(Inactive::Include) : nullptr;
  if (!target) {
    Log::Error("{}: {} has no \"{}\" with an animator, a skeleton or particles.", cue.where.ToString(), root.Name(), cue.target);
    return nullptr;
  }
  // Comes before `PlayCue`, because a particle system does not begin while inactive. The hooks may
  // destroy the target, so it is checked again, and the answer can be null.
  object->SetActive(true);
  if (target) target->PlayCue(cue.play, cue.loop);
  return target.Get();
}

}  // namespace Vorlan::Engine
