/*
 * Runs particle effects: while a system plays, `Update` moves the particles in flight, emits what
 * has fallen due and stops once there is neither emission nor particle left. `Begin` resets the
 * clock, delay, owed fraction and chance, but leaves earlier particles flying. Playback and cues
 * go through `Family`, and so act on the systems below too. `Render` and `PrefetchParticles` work
 * out a particle's scale alike, so a change to one belongs in the other.
 */
#include "Engine/Animation/ParticleSystem.h"

#include "Core/Text.h"
#include "Engine/Animation/CanvasHosts.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {
namespace {

constexpr int MaxParticles = 1000;
constexpr std::string_view DefaultSprite = "Particles/Glow";

// Goes up with each emission begun, whichever system begins it, so two effects started in the same
// frame get different seeds.
std::uint64_t emissions = 0;

}  // namespace

VORLAN_COMPONENT(ParticleSystem);

void ParseValue(std::string_view text, Spread& spread) {
  const auto [low, high] = Text::Cut(text, "..");
  const auto first = Parsed<float>(low);
  const auto second = high.empty() ? first : Parsed<float>(high);
  // The bounds may come in either order: "0.6..0.3" gives 0.3 to 0.6, and "5" gives 5 to 5.
  spread = {std::min(first, second), std::max(first, second)};
}

std::vector<ParticleSystem*> ParticleSystem::Family() const { return Object().GetComponentsInChildren<ParticleSystem>(); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (autoplay_ && !emitting_) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  state_ = State::Stopped;
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  if (!IsActiveAndEnabled()) return;
  state_ = State::Playing;
  emitting_ = true;
  wait_ = delay_;
  owed_ = 0;
  random_ = SeededRandom(++emissions);
  SetTime(0);
}

void ParticleSystem::Play() {
  // Asked before the loop, which clears the paused states. If one system is paused, the call only
  // resumes, and stopped ones stay stopped.
  const bool resumes = std::ranges::any_of(Family(), &ParticleSystem::IsPaused);
  for (ParticleSystem* system : Family()) {
    if (system->IsPaused()) {
      system->state_ = State::Playing;
    } else if (!resumes && !system->emitting_) {
      system->Begin();
    }
  }
}

void ParticleSystem::Pause() {
  for (ParticleSystem* system : Family()) {
    if (system->IsPlaying()) system->state_ = State::Paused;
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Family()) {
    system->emitting_ = false;
    // A paused system with particles plays again, or they would hang in the air with nothing to
    // age them.
    system->state_ = system->particles_.empty() ? State::Stopped : State::Playing;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Family()) system->particles_.clear();
}

void ParticleSystem::SetTime(float seconds) {
  time_ = std::max(seconds, 0.0f);
  burstDue_ = time_ == 0;
}

void ParticleSystem::PlayCue(std::string_view, bool) {
  for (ParticleSystem* system : Family()) system->Begin();
}

void ParticleSystem::SetCueSpeed(float speed) {
  for (ParticleSystem* system : Family()) system->SetSimulationSpeed(speed);
}

bool ParticleSystem::TakesOwnTurn() const { return Object().GetComponentInParent<UiParticle>() == nullptr; }

void ParticleSystem::Update() {
  const float seconds = Loop().DeltaTime() * simulationSpeed_;
  if (!IsPlaying() || seconds <= 0) return;
  Move(seconds);
  if (emitting_) Emit(seconds);
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Move(float seconds) {
  // Exponential, so that drag alone slows a particle equally whatever the frame length: a drag of
  // 5 keeps exp(-0.5), about 0.61, of the speed over 0.1 seconds.
  const float kept = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + *gravity_ * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float seconds) {
  if ((wait_ -= seconds) > 0) return;
  if (std::exchange(burstDue_, false)) Spawn(burst_);
  // A rate of 20 in steps of 0.02 seconds owes 0.4, 0.8, then 1.2, which emits one particle and
  // keeps 0.2. Without a loop, only the time left in the round counts.
  owed_ += rate_ * (loop_ ? seconds : Clamp(duration_ - time_, 0, seconds));
  const int due = FloorToInt(owed_);
  owed_ -= static_cast<float>(due);
  Spawn(due);

  time_ += seconds;
  if (time_ < duration_) return;
  emitting_ = loop_;
  burstDue_ = loop_;
  // The overshoot carries into the next round: 0.52 with a duration of 0.5 goes on at 0.02. With a
  // duration of 0, `fmod` would answer NaN, so the time stays at 0 and each step is a round with
  // its own burst.
  time_ = loop_ && duration_ > 0 ? std::fmod(time_, *duration_) : duration_;
}

void ParticleSystem::Spawn(int count) {
  // Beyond the limit the surplus is dropped, not owed, since `Emit` has already taken it off.
  for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
    const Vector2 heading = Vector2{1, 0}.Rotated(Roll(direction_));
    const Vector2 inArea = Vector2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})} * *area_;
    // The floor under `life` keeps `Render` from dividing by zero.
    particles_.push_back({.position = inArea + heading * Roll(radius_),
                          .velocity = heading * Roll(speed_),
                          .birthplace = leftBehind_ ? Object().Position().XY() : Vector2{},
                          .size = Roll(size_),
                          .angle = Roll(angle_),
                          .spin = Roll(spin_),
                          .life = std::max(Roll(life_), FrameLoop::StandardDelta)});
  }
}

const Sprite& ParticleSystem::ParticleSprite() {
  if (!*sprite_) sprite_ = Parsed<SpritePtr>(DefaultSprite);
  return **sprite_;
}

void ParticleSystem::PrefetchParticles(const Stage* stage) {
  RasterStore* const cache = stage && !Object().GetStage() ? stage->Pictures() : PicturesOf(Object());
  if (!cache) return;
  Affine pixelsToScreen;
  if (TakesOwnTurn()) {
    const Camera* const camera = Camera::Main();
    if (!camera) return;
    pixelsToScreen = camera->WorldToScreen() * PixelsToWorld();
  } else {
    // As its canvas draws it, of which a modal that opens may still be squeezed along one side.
    pixelsToScreen = LocalToScreen(Object());
  }
  const Vector2 stretch = pixelsToScreen.Scale();
  const float screenScale = std::max(stretch.x, stretch.y);
  const Sprite& sprite = ParticleSprite();
  if (screenScale <= 0 || sprite.Size().x <= 0) return;
  // The scale follows `Render`, for the largest size: 44 with a growth of 1, a sprite 88 wide and
  // a screen scale of 2 gives 1. A growth of 0 needs no picture and is skipped.
  const float born = growth_->keys.front().value;
  const float largest = std::ranges::max(growth_->keys, {}, &Curve<float>::Key::value).value;
  for (const float growth : {born, largest}) {
    const float scale = screenScale * size_->high * growth / sprite.Size().x;
    if (scale > 0) cache->Prefetch(sprite, scale);
  }
}

void PrefetchParticlesWithin(SceneObject& root, const Stage* stage) {
  for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) system->PrefetchParticles(stage);
}

void ParticleSystem::Render(DrawList& list, const Paint& paint) {
  if (particles_.empty()) return;
  const Sprite& sprite = ParticleSprite();
  const Vector2 here = Object().Position().XY();
  const Affine worldToPixels = (TakesOwnTurn() ? PixelsToWorld() : Object().LocalToWorld()).Inverse();
  for (const Particle& particle : particles_) {
    const float age = particle.age / particle.life;
    const float scale = particle.size * growth_->At(age) / sprite.Size().x;
    const float heading = align_ ? std::atan2(particle.velocity.y, particle.velocity.x) * RadiansToDegrees : 0;
    // The emitter's movement since the birth, reversed and in its own pixels, which holds the
    // particle's place in the world as the emitter moves on.
    const Vector2 lag = leftBehind_ ? worldToPixels.Direction(particle.birthplace - here) : Vector2{};
    const Affine place = Affine::From(particle.position + lag, heading + particle.angle, {scale, scale});
    list.DrawSprite(sprite, sprite.Frame(), {paint.transform * place, paint.color * colors_->At(age), paint.blend, {}, true});
  }
}

}  // namespace Vorlan::Engine
