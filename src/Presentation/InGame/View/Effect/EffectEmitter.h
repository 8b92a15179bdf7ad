#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Core/Math.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Scene/Handle.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/VfxResourceLoader.h"

namespace Vorlan::App::Sound {
class ISoundPlayer;
}

namespace Vorlan::Engine {
class Animator;
}

namespace Vorlan::Presentation::InGame::View {

/// The root of every effect on the field: it plays the effect's particles once, looped or at the battle's speed, and tells when
/// they have finished. An effect that is done is switched off; a destroyed one never completes again.
class EffectEmitter final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time);

  void Emit() { Begin(false); }
  /// Follows the battle's speed while it plays.
  void EmitTimeScaled() { Begin(true); }
  /// Never completes by itself.
  void LoopEmit();
  void Stop();
  void Pause();
  void Resume();
  /// Ends the emission once; a second call before the next emission does nothing.
  void Complete();
  /// Hands an effect that arrived after it was no longer wanted straight back to its pool, unseen.
  void Discard() {
    isEmitting_ = true;
    Stop();
  }
  [[nodiscard]] Stream<> OnComplete() const { return onComplete_; }

  void SaveScale();
  /// Keeps the height above its spot that the effect's template gives it, which every placement adds.
  void SaveLift() { lift_ = Object().LocalPosition(); }
  /// Puts the effect on a spot of the field, raised by its own lift.
  void Place(Vector3 spot) { Object().SetPosition(spot + lift_); }
  void InitializeScale() { Object().SetLocalScale(baseScale_); }
  [[nodiscard]] Vector3 BaseScale() const { return baseScale_; }
  [[nodiscard]] Vector3 ReverseScale() const { return reverseScale_; }
  [[nodiscard]] bool IsReversible() const { return isReversible_; }
  /// Undoes what an earlier user left: a loop, a pause and hidden renderers.
  void Reset();

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override { onComplete_.Dispose(); }
  void Begin(bool scaled);
  void SetSpeed(float speed);
  /// The main particle systems.
  template <class Action>
  void ForMain(Action action);

  /// Without one, every particle system of the effect is its main one.
  Engine::OptionalRef<Engine::ParticleSystem> particleSystem_{this, "particleSystem"};
  Engine::Field<bool> isAutoEmit_{this, "isAutoEmit"};
  Engine::Field<bool> isReversible_{this, "isReversible", true};

  std::vector<Engine::ParticleSystem*> particleSystems_;
  std::vector<Engine::Animator*> animators_;
  const Battle::IInGameTime* time_ = nullptr;
  Vector3 baseScale_{1, 1, 1};
  Vector3 reverseScale_{-1, 1, 1};
  Vector3 lift_{};
  bool mainLoops_ = false;
  /// Particles drawn on a canvas are timed on the battle clock instead of watched.
  bool isUiEffect_ = false;
  float elapsedTime_ = 0;
  float durationTime_ = 0;
  bool scaled_ = false;
  bool isEmitting_ = false;
  bool isWatched_ = false;
  Subject<> onComplete_;
};

/// Hands out the battle's effects by name: one that has finished, or a new one from its template. It never destroys an effect;
/// each goes back to its queue once per emission.
class EffectEmitterPool final : public IDisposable {
 public:
  using OnEmitter = std::function<void(EffectEmitter&)>;

  EffectEmitterPool(Service::IInGameObjectTemplateInstantiater& templateInstantiater,
                    const Service::IVfxResourceLoader& vfxResourceLoader, App::Sound::ISoundPlayer& soundPlayer,
                    const Domain::User::Model::IReadUserPreferences& readUserPreferences);

  /// Gives a ready effect to `onComplete`, at once or once it has loaded; the caller places and emits it. Names with a sound but
  /// no effect load nothing and play the sound; so does any new effect while the player wants light effects.
  void LoadPoolEffect(const Battle::VfxNames& setting, int layer, OnEmitter onComplete);
  void Dispose() override { lifetime_.End(); }

 private:
  [[nodiscard]] EffectEmitter* GetPoolEffect(const Battle::VfxNames& setting);
  void Instantiate(const Battle::VfxNames& setting, OnEmitter onComplete);
  void AddPool(const Battle::VfxNames& setting, EffectEmitter& effect);
  static void Initialize(EffectEmitter& emitter, int layer);

  Service::IInGameObjectTemplateInstantiater& templateInstantiater_;
  const Service::IVfxResourceLoader& vfxResourceLoader_;
  App::Sound::ISoundPlayer& soundPlayer_;
  const Domain::User::Model::IReadUserPreferences& readUserPreferences_;
  std::map<std::string, std::deque<Engine::Handle<EffectEmitter>>> effectQueues_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Presentation::InGame::View
