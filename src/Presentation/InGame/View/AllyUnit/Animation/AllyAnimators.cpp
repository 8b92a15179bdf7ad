/*
 * Turns model events into skeleton animations and reports the skeleton's events back through
 * streams. Most events only queue a command; Update runs the queue once the battle is being played
 * and the hero can act, so facing and motion are decided when a command runs, not when it is
 * queued. AllyAnimator keeps one handler for the end of the current action, and going idle drops
 * it. HeroDriverAnimator instead chains open, close and idle through a subscription of its own.
 * SetUnit has to come first, since Update does nothing before Bind.
 */
#include "Presentation/InGame/View/AllyUnit/Animation/AllyAnimators.h"

#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/ChargerMoveStatus.h"
#include "Domain/InGame/UseCase/UnitQueries.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/View/AllyUnit/Animation/RelocateAnimation.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllyAnimator);
VORLAN_COMPONENT(ChargerAnimator);
VORLAN_COMPONENT(HeroDriverAnimator);

namespace {

/// Whether the first of `targets` stands to the right of `unit`.
bool IsTowardsFirst(const Battle::IDamageable& unit, std::span<Battle::IDamageable* const> targets) {
  // Callers make sure that targets is not empty, as front() on an empty span is undefined. A unit
  // at x 2 with a target at x 5 faces right; at equal x the strict comparison gives left.
  return unit.BodyArea().Position().X() < targets.front()->BodyArea().Position().X();
}

}  // namespace

void QueuedAllyAnimator::Bind(Battle::IAllyUnit& ally, const Battle::IReadOnlyInGameModeStatus& status) {
  ally_ = &ally;
  status_ = &status;
}

void QueuedAllyAnimator::Update() {
  // Commands that arrive while the battle is not being played stay queued and run later in their
  // order; none are dropped.
  if (!status_ || !ally_ || !IsPlay(status_->Mode().Value())) return;
  // Death lifts the hold, so that a hero who dies while immobile still plays its damage animation
  // and is removed.
  if (!ally_->IsDead() && Domain::InGame::UseCase::IsImmobile(*ally_)) return;
  // Commands may queue others, which run in this frame too.
  while (!animationQueue_.empty()) {
    Command command = std::move(animationQueue_.front());
    animationQueue_.pop_front();
    command();
  }
}

void QueuedAllyAnimator::DestroyView() {
  // The animator sits on a child, so destroying only its own object would leave the rest of the
  // figure standing. Without a parent, its own object is destroyed.
  Engine::SceneObject* view = Object().Parent();
  (view ? *view : Object()).Destroy();
}

void AllyAnimator::Awake() {
  for (const char* name : {"attack1", "attack2"}) {
    // Only the left-facing name is tested; a base name found this way is later played with "_R" as
    // well.
    if (skeleton_->HasAnimation(std::string(name) + "_L")) attackAnimationNames_.emplace_back(name);
  }
  // The count is at least 1 even when the skeleton has no attack animation. Both numbers start
  // equal because AttackCommand takes nextMotionNumber_ before advancing it, so the first attack
  // is number 1.
  const int count = std::max<int>(1, static_cast<int>(attackAnimationNames_.size()));
  motionNumber_ = nextMotionNumber_ = {count, 1};
}

void AllyAnimator::SetUnit(Battle::IAllyUnit& ally, const AllyPositionBase& allyPosition,
                           const Battle::IReadOnlyInGameModeStatus& status) {
  // Bind and allyPosition_ come before the Follow calls, whose handlers read them. A second call
  // would double every subscription, and each attack would then be queued twice.
  Bind(ally, status);
  allyPosition_ = &allyPosition;
  FollowModel();
  FollowRelocation();
  FollowKind();
  FollowSkeleton();
  if (ArrivesAtSetUp()) Arrive();
  EnqueueIdle();
}

void AllyAnimator::FollowModel() {
  status_->Mode().First(Battle::IsEnd).Subscribe(lifetime_, [this] { ChangeTimeScale(0); });
  ally_->TimeScale().Subscribe(lifetime_, [this](float timeScale) { ChangeTimeScale(timeScale); });
  ally_->AttackStatus().OnAttackStart().Subscribe(lifetime_, [this] { Enqueue([this] { AttackCommand(); }); });
  // The queued idle clears the handler for the animation's end, so a cancelled attack does not
  // report its completion.
  ally_->AttackStatus().OnAttackCancel().Subscribe(lifetime_, [this] { EnqueueIdle(); });
  ally_->OnDespawned().Subscribe(lifetime_, [this](Battle::DespawnedReason reason) {
    if (Battle::IsDead(reason.ReasonType)) return EnequeueDamage();
    // A hero that leaves alive is hidden at once and destroyed only after the withdrawal effect
    // has played. Its streams end immediately, so nothing more reaches the model meanwhile.
    SetRendererEnabled(false);
    relocateAnimation_->PlayWithdrawal([this] { DestroyView(); });
    DisposeStreams();
  });
}

// A relocation has two halves. The preparation hides the figure, plays the start effect and then
// reports onRelocateComplete_; the placement's own completion plays the end effect, and only after
// that does the figure show again.
void AllyAnimator::FollowRelocation() {
  ally_->Placement().Relocator().OnCompletePrepare().Subscribe(lifetime_, [this](const auto&) {
    EnqueueIdle();
    SetRendererEnabled(false);
    relocateAnimation_->PlayRelocateStart([this] {
      EnqueueIdle();
      onRelocateComplete_.OnNext();
    });
  });
  ally_->Placement().OnRelocatingComplete().Subscribe(
      lifetime_, [this](const auto&) { relocateAnimation_->PlayRelocateEnd([this] { SetRendererEnabled(true); }); });
}

void AllyAnimator::FollowSkeleton() {
  skeleton_->OnEvent().Subscribe(lifetime_, [this](const std::string& name) {
    if (name == "impact") {
      // Sends the number of the attack most recently begun, which AttackCommand sets before it
      // starts the animation.
      onAttackImpact_.OnNext(motionNumber_);
    } else if (name == "skill_impact" && onActiveSkillImpact_) {
      onActiveSkillImpact_();
    }
  });
  skeleton_->OnComplete().Subscribe(lifetime_, [this](const std::string&) {
    // The handler is taken out before it is called, so it runs once even though a looping
    // animation completes repeatedly, and it may install a successor.
    if (auto handler = std::exchange(onAnimationComplete_, {})) handler();
  });
}

void AllyAnimator::Arrive() {
  SetRendererEnabled(false);
  // The figure shows once its sortie has played: its parts are made meanwhile, rather than in the frame that shows it. Not
  // during a special skill's close-up, whose own pictures are made then.
  auto* renderer = skeleton_->Object().GetComponent<Engine::SkeletonRenderer>();
  if (renderer && status_ && Battle::IsPlay(status_->Mode().Value())) renderer->Prefetch();
  relocateAnimation_->PlaySortie([this] { SetRendererEnabled(true); });
}

bool AllyAnimator::ArrivesAtSetUp() const {
  // The status given to Construct wins over the one from SetUnit when both are present.
  const auto* status = startStatus_ ? startStatus_ : status_;
  return status->Mode().Value() != Battle::InGameMode::StartAnimation;
}

bool AllyAnimator::IsRight() const {
  const auto targets = ally_->AttackStatus().AttackTargets();
  // While relocating, or with nobody to strike, the hero faces the way its point prescribes; the
  // targets count only otherwise.
  if (targets.empty() || ally_->Placement().Relocator().InRelocating().Value()) return allyPosition_->IsFaceToRight();
  return IsTowardsFirst(*ally_, targets);
}

// Acts at once instead of through the queue, and with the caller's facing rather than the hero's
// own.
void AllyAnimator::Idle(bool isRight) {
  onAnimationComplete_ = {};
  Loop("idle", isRight, false);
}

void AllyAnimator::IdleCommand() {
  onAnimationComplete_ = {};
  Loop("idle", IsRight(), false);
}

void AllyAnimator::AttackCommand() {
  motionNumber_ = nextMotionNumber_;
  nextMotionNumber_ = motionNumber_.Next();
  if (!attackAnimationNames_.empty()) {
    // Numbers count from 1 and the list from 0: with attack1 and attack2 present, number 2 plays
    // attack2. If only attack2 exists, number 1 plays it. Number therefore has to stay between 1
    // and the size of the list.
    const std::string& baseName = attackAnimationNames_[static_cast<std::size_t>(motionNumber_.Number - 1)];
    skeleton_->SetAnimation(GetAnimationName(baseName, IsRight()), false);
  }
  onAnimationComplete_ = [this] { AttackCompleted(); };
}

void AllyAnimator::ActiveSkillCommand() {
  skeleton_->SetAnimation(GetAnimationName(ActiveSkillAnimationName, IsRight()), false);
  onAnimationComplete_ = [this] { AttackCompleted(); };
}

void AllyAnimator::DamageCommand() {
  // Set when the command runs, not when death becomes known; from then on ChangeTimeScale lets the
  // animation finish after the battle's end.
  isDead_ = true;
  skeleton_->SetAnimation(GetAnimationName("damage", IsRight()), false);
  skeleton_->OnComplete().Subscribe(lifetime_, [this](const std::string&) { DestroyView(); });
}

void AllyAnimator::EnequeueDamage() {
  Enqueue([this] { DamageCommand(); });
  // The damage animation waits for its turn in the queue, but the streams end now, so an attack
  // still playing can no longer strike. For a charger this also stops further move commands from
  // being queued behind the damage.
  DisposeStreams();
}

void AllyAnimator::AttackCompleted() {
  // Idle is queued before the report, so an attack that the model starts in answer lands behind it
  // and is the one that plays.
  EnqueueIdle();
  onAttackComplete_.OnNext();
}

void AllyAnimator::Play(std::function<void()> onImpact, std::function<void()> onComplete) {
  onActiveSkillImpact_ = std::move(onImpact);
  onAnimationComplete_ = std::move(onComplete);
  Enqueue([this] { ActiveSkillCommand(); });
}

void AllyAnimator::ChangeTimeScale(float timeScale) {
  // When the battle ends, the scale 0 freezes living heroes. One already playing its damage
  // animation gets 1 instead, because its figure is destroyed only when that animation completes.
  const bool isJudgedDeadAnimation = isDead_ && status_ && IsEnd(status_->Mode().Value());
  skeleton_->SetTimeScale(isJudgedDeadAnimation ? 1 : timeScale);
}

void AllyAnimator::DisposeStreams() { DisposeAll(onAttackComplete_, onAttackImpact_, onRelocateComplete_); }

void AllyAnimator::Loop(std::string_view baseName, bool isRight, bool unlessPlaying) {
  const std::string name = GetAnimationName(baseName, isRight);
  // With unlessPlaying, a loop already running is left alone: a step to the right during "move_R"
  // changes nothing, while a step to the left sets "move_L".
  if (!unlessPlaying || skeleton_->CurrentAnimation() != name) skeleton_->SetAnimation(name, true);
}

std::string AllyAnimator::GetAnimationName(std::string_view baseName, bool isRight) const {
  return std::string(baseName) + (isRight ? "_R" : "_L");
}

void AllyAnimator::SetRendererEnabled(bool enabled) {
  // Touches the skeleton's renderer only; shadow and gauges keep their state.
  if (auto* renderer = skeleton_->Object().GetComponent<Engine::SkeletonRenderer>()) renderer->SetEnabled(enabled);
}

void ChargerAnimator::SetUnit(Battle::IAllyCharger& charger, const AllyPositionBase& allyPosition,
                              const Battle::IReadOnlyInGameModeStatus& status) {
  // Has to be set before the base's SetUnit, which calls FollowKind and there uses charger_.
  charger_ = &charger;
  AllyAnimator::SetUnit(charger, allyPosition, status);
}

void ChargerAnimator::FollowKind() {
  charger_->OnChangeMoveStatus().Subscribe(lifetime_, [this] { FollowMoveStatus(); });
  charger_->UnitRoutineType().Subscribe(lifetime_, [this](Battle::RoutineType type) {
    if (type == Battle::RoutineType::Stay) EnqueueIdle();
  });
}

void ChargerAnimator::FollowMoveStatus() {
  const auto moves = charger_->MoveStatus();
  // Without a move status, the existing subscriptions stay as they are. Otherwise each is renewed,
  // so that steps of the earlier status are not followed alongside the new ones.
  if (!moves) return;
  moves->OnMove().Subscribe(moveDisposer_.Renew(), [this](const Battle::PositionDiff& step) {
    isRight_ = step.IsRight();
    Enqueue([this] { Loop("move", IsRight(), true); });
  });
  moves->OnIdle().Subscribe(idleDisposer_.Renew(), [this] { EnqueueIdle(); });
}

bool ChargerAnimator::IsRight() const {
  const auto targets = charger_->AttackStatus().AttackTargets();
  const bool hasLiving = std::ranges::any_of(targets, [](const Battle::IDamageable* target) { return !target->IsDead(); });
  const Battle::Position here = charger_->Placement().Position().Value();
  const Battle::Position origin = charger_->Placement().OriginPosition();
  const bool isAtOrigin = here.X() == origin.X() && here.Y() == origin.Y();
  // The point's facing applies only when no target lives and the charger stands exactly on its
  // origin. With origin (3, 1), a charger at (3.5, 1) keeps the direction in which it last ran or
  // struck.
  return !hasLiving && isAtOrigin ? allyPosition_->IsFaceToRight() : isRight_;
}

void ChargerAnimator::AttackCommand() {
  const auto targets = charger_->AttackStatus().AttackTargets();
  std::vector<Battle::IDamageable*> living(targets.begin(), targets.end());
  std::erase_if(living, [](const Battle::IDamageable* target) { return target->IsDead(); });
  // Has to precede the base's command, which asks IsRight for the animation's name. Dead targets
  // are dropped first: with a dead one at x 1, a living one at x 6 and the charger at x 4, it
  // turns right. If all are dead, the direction stays.
  if (!living.empty()) isRight_ = IsTowardsFirst(*charger_, living);
  AllyAnimator::AttackCommand();
}

void ChargerAnimator::Idle(bool isRight) {
  onAnimationComplete_ = {};
  // Unlike the base, this leaves an idle loop in the same facing running instead of restarting it.
  Loop("idle", isRight, true);
}

void ChargerAnimator::IdleCommand() {
  onAnimationComplete_ = {};
  Loop("idle", IsRight(), true);
}

void ChargerAnimator::DisposeStreams() {
  DisposeAll(onAttackComplete_, onAttackImpact_);
  moveDisposer_.End();
  idleDisposer_.End();
}

void HeroDriverAnimator::SetUnit(Battle::IAllyUnit& ally, const Battle::IReadOnlyInGameModeStatus& status) {
  Bind(ally, status);
  ally.TimeScale().Subscribe(lifetime_, [this](float timeScale) { skeleton_->SetTimeScale(timeScale); });
  ally.AttackStatus().OnAttackStart().Subscribe(
      lifetime_, [this] { Enqueue([this] { Play("open", &HeroDriverAnimator::AttackCompleted); }); });
  // The whole figure goes, not only the lantern: its shadow, gauge and tap target would stay behind.
  ally.OnDespawned().Subscribe(lifetime_, [this](const auto&) { DestroyView(); });
  skeleton_->OnEvent().Subscribe(lifetime_, [this](const std::string& name) {
    if (name == "impact") onAttackImpact_.OnNext();
  });
  ally.Placement().Relocator().OnCompletePrepare().Subscribe(lifetime_, [this](const auto&) {
    Enqueue([this] { Idle(false); });
    // The lambda captures nothing and takes the animator as a parameter, because a coroutine keeps
    // its parameters but not the captures of a temporary lambda, which would be gone after the
    // first wait.
    Core::Start(lifetime_, [](HeroDriverAnimator& self) -> Routine {
      co_await Next(self.Loop().Timer(5, TimeMode::Unscaled));
      self.Enqueue([&self] { self.Idle(false); });
      self.onRelocateComplete_.OnNext();
    }(*this));
  });
  Enqueue([this] { Idle(false); });
}

// An action cut short by the idle of a relocation still waits for an end, which the idle's first loop brings: its end is
// reported, after its close, rather than lost.
void HeroDriverAnimator::Idle(bool) { skeleton_->SetAnimation("idle", true); }

void HeroDriverAnimator::Play(std::string_view name, void (HeroDriverAnimator::*onEnd)()) {
  skeleton_->ClearAnimation();
  skeleton_->SetAnimation(name, false);
  skeleton_->OnComplete().Subscribe(playing_.Renew(), [this, onEnd](const std::string&) {
    // Ends the wait before onEnd runs, since the looping idle keeps completing and would otherwise
    // report the same end again.
    playing_.Clear();
    (this->*onEnd)();
  });
}

// Reached when "open" has ended: the attack counts as complete only after "close", when
// CloseCompleted reports it. The close goes through the queue too, so it waits while the hero is
// held.
void HeroDriverAnimator::AttackCompleted() {
  Enqueue([this] { Play("close", &HeroDriverAnimator::CloseCompleted); });
}

void HeroDriverAnimator::CloseCompleted() {
  onAttackComplete_.OnNext();
  skeleton_->ClearAnimation();
  Enqueue([this] { Idle(false); });
}

}  // namespace Vorlan::Presentation::InGame::View
