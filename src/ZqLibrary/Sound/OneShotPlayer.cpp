/*
 * Starts sounds that share a name on a small ring of sources and queues repeats that come too
 * fast. A play goes through its name's group: it is reserved, then started at once if the group is
 * silent, or later by the frame update. Groups that fall silent go back to a spare list and are
 * reused under another name.
 */
#include "ZqLibrary/Sound/OneShotPlayer.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::ZqLibrary::Sound {
namespace {

constexpr const char* UnusedName = "UnUsed";

}  // namespace

bool OneShotPlayer::AudioSourceGroup::IsPlaying() const {
  return std::any_of(sources.begin(), sources.end(), [](const Engine::AudioSource* source) { return source->IsPlaying(); });
}

void OneShotPlayer::AudioSourceGroup::PlayOldest() {
  // The front source is the one started longest ago; moving it to the back makes it the newest.
  // With five sources, a sixth start takes the first one again. There must be a reservation
  // waiting.
  std::rotate(sources.begin(), sources.begin() + 1, sources.end());
  Engine::AudioSource& source = *sources.back();
  source.SetClip(reservations.front().clip);
  source.SetVolume(reservations.front().volume);
  source.Play();
  reservations.pop_front();
}

void OneShotPlayer::Play(const std::string& name, Engine::AudioClipPtr clip, float volume) {
  SetEnabled(true);
  AudioSourceGroup& group = GroupOf(name);
  auto& waiting = group.reservations;
  // A repeat is dropped while the front reservation has not yet seen an update, so of three plays
  // in one frame on a silent group the first sounds, the second waits and the third is lost.
  if (waiting.empty() || (waiting.front().frameCount > 0 && std::ssize(waiting) < MaxSameTimePlayCount))
    waiting.push_back({std::move(clip), volume});
  if (!group.IsPlaying()) group.PlayOldest();
}

OneShotPlayer::AudioSourceGroup& OneShotPlayer::GroupOf(const std::string& name) {
  if (AudioSourceGroup* group = groups_.Find(name)) return *group;
  if (unusedGroups_.empty()) unusedGroups_.push_back(CreateGroup());
  AudioSourceGroup& group = groups_[name] = std::move(unusedGroups_.front());
  unusedGroups_.pop_front();
  group.self->SetName(name);
  return group;
}

OneShotPlayer::AudioSourceGroup OneShotPlayer::CreateGroup() {
  AudioSourceGroup group{.self = &Engine::SceneObject::Create(UnusedName, Object())};
  for (int i = 0; i < MaxSameTimePlayCount; ++i) group.sources.push_back(&group.self->AddComponent<Engine::AudioSource>());
  return group;
}

void OneShotPlayer::Update() {
  for (const std::string& name : groups_.Keys()) {
    AudioSourceGroup& group = groups_.At(name);
    // Only the front reservation ages. With a delay of 1 it reaches 1 on the first update and
    // starts on the second, at 2; the next one then counts from 0.
    if (!group.reservations.empty() && ++group.reservations.front().frameCount > DelayFrameCount) group.PlayOldest();
    if (!group.reservations.empty() || group.IsPlaying()) continue;
    group.self->SetName(UnusedName);
    unusedGroups_.push_back(std::move(group));
    groups_.Remove(name);
  }
  if (groups_.empty()) SetEnabled(false);
}

}  // namespace Vorlan::ZqLibrary::Sound
