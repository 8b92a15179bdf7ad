/*
 * Runs an effect from its first particle to its completion signal, and keeps finished effects by
 * name so that they can play again. A request takes a waiting emitter or loads a new one, resets
 * it and passes it to the caller, whose emission switches it on. Finishing or being stopped raises
 * one signal, on which the pool queues the emitter again. The emitting flag lets one completion
 * through per emission; without it an emitter could be queued twice and shared by two callers.
 */
#include "Presentation/InGame/View/Effect/EffectEmitter.h"

#include "App/Sound/ISoundPlayer.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/CanvasHosts.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(EffectEmitter);

// With a main particle system set, particles are collected from its object down, but animators and
// canvas particles from the whole effect. The main loop setting is remembered because LoopEmit
// overwrites it and Reset has to restore it; without a main system it counts as not looping.
void EffectEmitter::Awake() {
  Engine::SceneObject& main = particleSystem_ ? particleSystem_->Object() : Object();
  particleSystems_ = main.GetComponentsInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
  animators_ = Object().GetComponentsInChildren<Engine::Animator>(Engine::Inactive::Include);
  isUiEffect_ = Object().GetComponentInChildren<Engine::UiParticle>(Engine::Inactive::Include) != nullptr;
  mainLoops_ = particleSystem_ && particleSystem_->Loops();
}

template <class Action>
void EffectEmitter::ForMain(Action action) {
  if (particleSystem_) return action(*particleSystem_);
  for (Engine::ParticleSystem* particles : particleSystems_) action(*particles);
}

void EffectEmitter::Construct(const Battle::IInGameTime& time) {
  time_ = &time;
  time.OnTimeScaleChanged().Subscribe(lifetime_, [this](float timeScale) {
    if (scaled_) SetSpeed(timeScale);
  });
  // Injection comes before waking, so the particles are looked up here too.
  if (particleSystems_.empty()) Awake();
  if (isAutoEmit_) {
    Emit();
  } else {
    Object().SetActive(false);
  }
}

void EffectEmitter::Begin(bool scaled) {
  scaled_ = scaled;
  // Set on every emission, since a reused emitter may still carry the speed of its last one.
  SetSpeed(scaled && time_ ? time_->TimeScale() : 1);
  Object().SetActive(true);
  ForMain([](Engine::ParticleSystem& particles) {
    particles.Stop();
    particles.Clear();
    particles.SetTime(0);
    particles.Play();
  });
  isEmitting_ = true;
  isWatched_ = !isUiEffect_;
  elapsedTime_ = 0;
  // The longest main duration counts: 0.5 and 1.2 seconds give 1.2. Starting from 0 keeps the
  // previous emission's value out.
  durationTime_ = 0;
  ForMain([this](Engine::ParticleSystem& particles) { durationTime_ = std::max(durationTime_, particles.Duration()); });
}

void EffectEmitter::LoopEmit() {
  Object().SetActive(true);
  ForMain([](Engine::ParticleSystem& particles) {
    particles.SetTime(0);
    particles.SetLoop(true);
    particles.Play();
  });
  isEmitting_ = true;
  isWatched_ = false;
}

void EffectEmitter::Update() {
  if (!isEmitting_) return;
  if (isUiEffect_) {
    // A duration of 1 second with steps of 0.4 gives 0.4, 0.8 and 1.2, so the effect completes in
    // the third update. Without a clock it does not time out.
    if (!time_ || elapsedTime_ >= durationTime_) return;
    elapsedTime_ += time_->DeltaTime();
    if (elapsedTime_ >= durationTime_) Complete();
    return;
  }
  if (!isWatched_) return;
  // A paused effect at its own speed counts as alive, so pausing it while its unit is hidden does
  // not send it back to the pool.
  const bool alive = std::ranges::any_of(particleSystems_, [this](const Engine::ParticleSystem* particles) {
    return particles->IsPlaying() || (!scaled_ && particles->IsPaused());
  });
  if (!alive) Complete();
}

void EffectEmitter::Complete() {
  if (!isEmitting_) return;
  // Cleared before the signal, so that a subscriber which stops the emitter again finds nothing to
  // end.
  isEmitting_ = false;
  isWatched_ = false;
  onComplete_.OnNext();
  Object().SetActive(false);
}

// Completes at once, without waiting for particles still in the air.
void EffectEmitter::Stop() {
  ForMain([](Engine::ParticleSystem& particles) { particles.Stop(); });
  Complete();
}

void EffectEmitter::Pause() {
  ForMain([](Engine::ParticleSystem& particles) { particles.Pause(); });
  for (Engine::Animator* animator : animators_) animator->SetSpeed(0);
}

void EffectEmitter::Resume() {
  ForMain([](Engine::ParticleSystem& particles) { particles.Play(); });
  for (Engine::Animator* animator : animators_) animator->SetSpeed(1);
}

// Mirrors across x only: a scale of (2, 3, 1) reverses to (-2, 3, 1).
void EffectEmitter::SaveScale() {
  baseScale_ = Object().LocalScale();
  reverseScale_ = {-baseScale_.x, baseScale_.y, baseScale_.z};
}

void EffectEmitter::Reset() {
  ForMain([this](Engine::ParticleSystem& particles) { particles.SetLoop(mainLoops_); });
  for (Engine::Animator* animator : animators_) animator->SetSpeed(1);
  for (auto* renderer : Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) renderer->SetEnabled(true);
  InitializeScale();
}

void EffectEmitter::SetSpeed(float speed) {
  for (Engine::ParticleSystem* particles : particleSystems_) particles->SetSimulationSpeed(speed);
}

EffectEmitterPool::EffectEmitterPool(Service::IInGameObjectTemplateInstantiater& templateInstantiater,
                                     const Service::IVfxResourceLoader& vfxResourceLoader, App::Sound::ISoundPlayer& soundPlayer,
                                     const Domain::User::Model::IReadUserPreferences& readUserPreferences)
    : templateInstantiater_(templateInstantiater),
      vfxResourceLoader_(vfxResourceLoader),
      soundPlayer_(soundPlayer),
      readUserPreferences_(readUserPreferences) {}

void EffectEmitterPool::LoadPoolEffect(const Battle::VfxNames& setting, int layer, OnEmitter onComplete) {
  if (EffectEmitter* emitter = GetPoolEffect(setting)) {
    Initialize(*emitter, layer);
    return onComplete(*emitter);
  }
  Instantiate(setting, [layer, onComplete = std::move(onComplete)](EffectEmitter& emitter) {
    // Saved once, while the object still has its template's scale and position; a reused emitter
    // carries those of its last placement. Initialize must come after, because its reset applies
    // the saved scale.
    emitter.SaveScale();
    emitter.SaveLift();
    Initialize(emitter, layer);
    onComplete(emitter);
  });
}

// Taking the emitter out of the queue keeps a second caller from getting it while it plays.
EffectEmitter* EffectEmitterPool::GetPoolEffect(const Battle::VfxNames& setting) {
  const auto queue = effectQueues_.find(setting.EffectName);
  if (queue == effectQueues_.end()) return nullptr;
  // One destroyed meanwhile is dropped, and a new one made in its place.
  while (!queue->second.empty()) {
    const Engine::Handle<EffectEmitter> taken = queue->second.front();
    queue->second.pop_front();
    if (taken) return taken.Get();
  }
  return nullptr;
}

void EffectEmitterPool::Instantiate(const Battle::VfxNames& setting, OnEmitter onComplete) {
  // There is nothing to load for a sound alone.
  if (readUserPreferences_.EffectLight() || setting.EffectName.empty()) {
    // The callback does not run on this path, so a caller that plays the sound in its callback
    // does not play it twice.
    if (!setting.SeName.empty()) soundPlayer_.PlaySe(setting.SeName, false);
    return;
  }
  const auto onLoaded = [this, setting, onComplete = std::move(onComplete)](const Engine::TemplatePtr& source) {
    auto* emitter = templateInstantiater_.InstantiatePrefab(*source).GetComponent<EffectEmitter>();
    if (!emitter) return Log::Error("The effect {} has no emitter at its root.", setting.EffectName);
    // Subscribed once for the emitter's whole life, and before the caller gets it, so that even an
    // emission ended inside the callback returns to the queue.
    emitter->OnComplete().Subscribe(lifetime_, [this, setting, emitter] { AddPool(setting, *emitter); });
    onComplete(*emitter);
  };
  Core::Start(lifetime_, vfxResourceLoader_.LoadVfxPrefabAsync(setting, onLoaded));
}

void EffectEmitterPool::AddPool(const Battle::VfxNames& setting, EffectEmitter& effect) {
  effectQueues_[setting.EffectName].push_back(effect);
}

void EffectEmitterPool::Initialize(EffectEmitter& emitter, int layer) {
  emitter.Reset();
  for (auto* renderer : emitter.Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) {
    renderer->SetSortingOrder(layer);
  }
  if (auto* canvas = emitter.Object().GetComponentInChildren<Engine::Canvas>(Engine::Inactive::Include))
    canvas->SetSortingOrder(layer);
}

}  // namespace Vorlan::Presentation::InGame::View
