/*
 * Turns a rig, a playhead and the drawings of a skin into placed sprites. Update moves the
 * playhead and reports events and ends; drawing and measuring work out the pose afresh, fading out
 * that of the previous animation. The parts are cut out of the skin once, on first use or by a
 * worker that hands them over through `cutAside_`. A standing `PosedAt` overrides the animation's
 * time for every skeleton, and may override the animation too.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

constexpr float BlendSeconds = 0.08f;

BonePose Mixed(const BonePose& from, const BonePose& to, float t) {
  // Takes the shorter way round: from 350 to 10 degrees, the difference of 340 becomes -20, so the
  // turn starts at -10, which looks like 350, and passes 0 halfway. Plain interpolation would
  // swing back through 340 degrees.
  const float turn = std::remainder(from.rotation - to.rotation, 360.0f);
  return {Lerp(from.offset, to.offset, t), to.rotation + turn * (1 - t), Lerp(from.scale, to.scale, t),
          Lerp(from.color, to.color, t), to.active};
}

}  // namespace

VORLAN_COMPONENT(Skeleton);
VORLAN_COMPONENT(SkeletonRenderer);

const Rig& Skeleton::GetRig() const {
  if (!*rig_) Fail("The skeleton of {} has no rig.", Object().Path());
  return **rig_;
}

void Skeleton::Awake() {
  if (!animation_ && !initial_->empty()) SetAnimation(*initial_, true);
}

void Skeleton::Update() { Advance(Loop().DeltaTime() * timeScale_); }

void Skeleton::SetAnimation(std::string_view name, bool loop) {
  const Rig::Animation* animation = GetRig().FindAnimation(name);
  if (!animation) return Log::Error("The skeleton of {} has no animation \"{}\".", Object().Path(), name);
  // Taken before the animation and playhead change, since CurrentPose reads both. A fade still
  // under way is caught as it stands; a first animation gets an empty pose and so no fade.
  previousPose_ = animation_ ? CurrentPose() : Pose();
  animation_ = animation;
  playhead_ = Playhead(animation->motion->clip, loop);
  cleared_ = false;
  ++plays_;
}

void Skeleton::Rewind() {
  if (initial_->empty()) return;
  // Without an animation, SetAnimation stores an empty previous pose, which leaves nothing to fade
  // from.
  animation_ = nullptr;
  SetAnimation(*initial_, true);
}

void Skeleton::ClearAnimation() {
  // The animation and playhead stay, so CurrentPose can go on giving the held pose.
  cleared_ = true;
  ++plays_;
}

std::string_view Skeleton::CurrentAnimation() const { return cleared_ ? "" : std::string_view(animation_->name); }

void Skeleton::Advance(float seconds) {
  if (cleared_ || seconds <= 0) return;
  // A subscriber may call SetAnimation or ClearAnimation, and both raise `plays_`. Comparing the
  // count rather than the animation means that restarting the same one also ends the loop.
  for (const std::uint64_t play = plays_; play == plays_;) {
    const auto stop = playhead_.Advance(seconds);
    if (!stop) return;
    if (stop->mark) {
      events_.OnNext(stop->mark->event.name);
    } else {
      completed_.OnNext(animation_->name);
    }
  }
}

const Rig::Animation* Skeleton::PosedAnimation() const {
  if (!posedAt_) return animation_;
  if (!posedAt_->animation.empty()) {
    if (const Rig::Animation* named = GetRig().FindAnimation(posedAt_->animation)) return named;
  }
  // One that has not been switched on yet starts with its first animation.
  return animation_ ? animation_ : GetRig().FindAnimation(*initial_);
}

Pose Skeleton::CurrentPose() const {
  if (posedAt_) return GetRig().PoseAt(PosedAnimation(), posedAt_->seconds);
  Pose pose = GetRig().PoseAt(animation_, playhead_.Time());
  // At 0.02 seconds this is 0.25, so three quarters of the old pose still show. From 1 on, or with
  // an empty previous pose, the loop does nothing.
  const float blend = playhead_.Elapsed() / BlendSeconds;
  for (std::size_t bone = 0; blend < 1 && bone < previousPose_.size(); ++bone)
    pose[bone] = Mixed(previousPose_[bone], pose[bone], blend);
  return pose;
}

std::vector<BonePlacement> Skeleton::Placements() const {
  const Rig::Animation* animation = PosedAnimation();
  return GetRig().Place(CurrentPose(), animation && animation->mirrored);
}

std::vector<std::pair<std::string, float>> Skeleton::Reveals() const {
  std::vector<std::pair<std::string, float>> moments;
  std::vector<int> shown;
  for (const Rig::Animation& animation : GetRig().Animations()) {
    for (const auto& [bone, moment] : GetRig().Reveals(animation)) {
      if (std::ranges::find(shown, bone) != shown.end()) continue;
      shown.push_back(bone);
      const std::pair<std::string, float> at{animation.name, moment};
      if (std::ranges::find(moments, at) == moments.end()) moments.push_back(at);
    }
  }
  return moments;
}

std::vector<Skeleton::Attachment> Skeleton::Cut(const Rig& rig, const std::vector<SpritePtr>& skin) {
  std::vector<Attachment> attachments;
  // The attachments keep the rig's order from back to front, and DrawParts draws in it. If two
  // drawings hold the same part, the later one in the skin comes on top.
  for (const Rig::Part& part : rig.Parts()) {
    for (const SpritePtr& drawing : skin) {
      if (auto sprite = drawing->Part(part.id)) attachments.push_back({std::move(sprite), part.bone});
    }
  }
  return attachments;
}

bool Skeleton::TakeCutAside() const {
  if (!cutAside_) return false;
  const std::scoped_lock lock(cutAside_->mutex);
  if (!cutAside_->attachments) return false;
  attachments_ = std::move(cutAside_->attachments);
  cutAside_.reset();
  return true;
}

// Cutting parts out of the drawings is put off until they are needed, or asked for aside: a battle without drawing never does it.
const std::vector<Skeleton::Attachment>& Skeleton::Attachments() const {
  if (attachments_ || TakeCutAside()) return *attachments_;
  // The drawings keep the parts that they have cut, and one that a worker is cutting is waited for.
  attachments_ = Cut(GetRig(), *skin_);
  // The worker has its own reference, so a result that comes late goes into an object that this
  // skeleton no longer reads.
  cutAside_.reset();
  return *attachments_;
}

void Skeleton::CutPartsAside() const {
  if (attachments_ || cutAside_ || !PicturesOf(Object())) return;
  cutAside_ = std::make_shared<CutAside>();
  // The job holds the rig pointer and a copy of the skin instead of this skeleton, which may be
  // gone when it runs.
  RasterJobs::RunAside([cut = cutAside_, rig = *rig_, skin = *skin_] {
    if (!rig) return;
    // Cutting comes before the lock, so that TakeCutAside waits for no more than a move.
    auto attachments = Cut(*rig, skin);
    const std::scoped_lock lock(cut->mutex);
    cut->attachments = std::move(attachments);
  });
}

void CutFiguresAside(SceneObject& root) {
  for (const Skeleton* skeleton : root.GetComponentsInChildren<Skeleton>(Inactive::Include)) skeleton->CutPartsAside();
}

std::vector<SpritePtr> Skeleton::PartsCut() const {
  std::vector<SpritePtr> parts;
  if (attachments_ || TakeCutAside()) {
    for (const Attachment& attachment : *attachments_) parts.push_back(attachment.sprite);
  }
  return parts;
}

Rect Skeleton::BoundsOf(const std::vector<BonePlacement>& placements) const {
  std::optional<Rect> bounds;
  for (const auto& [sprite, bone] : Attachments()) {
    // Invisible parts, such as a flash at rest, do not widen the rectangle. With nothing visible
    // the result is a default Rect.
    if (placements[bone].color.a <= 0) continue;
    const Rect covered = placements[bone].transform.Bounds(sprite->Frame());
    bounds = bounds ? bounds->Union(covered) : covered;
  }
  return bounds.value_or(Rect{});
}

Rect Skeleton::BoundsAt(const Rig::Animation& animation, float time) const {
  return BoundsOf(GetRig().Place(GetRig().PoseAt(&animation, time), animation.mirrored));
}

void Skeleton::DrawParts(DrawList& list, const Paint& paint) const {
  const auto placements = Placements();
  const bool onlyHidden = posedAt_ && posedAt_->parts == PosedParts::HiddenAtRest;
  for (const auto& [sprite, bone] : Attachments()) {
    if (onlyHidden && !GetRig().IsHiddenAtRest(bone)) continue;
    const auto& [transform, color] = placements[bone];
    list.DrawSprite(*sprite, sprite->Frame(), {paint.transform * transform, paint.color * color, paint.blend, {}, true});
  }
}

void SkeletonRenderer::Render(DrawList& list, const Paint& paint) {
  const Vector2 scale = paint.transform.Scale();
  // KeepPictures needs a single size, so the larger axis counts. Until the first Render it is 0
  // and nothing is kept.
  shownScale_ = std::max(scale.x, scale.y);
  Object().Require<Skeleton>().DrawParts(list, paint);
}

void SkeletonRenderer::KeepPictures() const {
  RasterStore* const cache = PicturesOf(Object());
  const auto* skeleton = Object().GetComponent<Skeleton>();
  if (!cache || !skeleton || shownScale_ <= 0) return;
  // Only those: the same parts drawn at other sizes, as by a cut-in of the hero, go by their own rules.
  for (const SpritePtr& part : skeleton->PartsCut()) RasterUpkeep::Keep(*cache, *part, shownScale_);
}

}  // namespace Vorlan::Engine
