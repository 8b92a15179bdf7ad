/*
 * Lets particles and trails run at the battle's speed through a shared base, which hands the time
 * scale to Follow when the object is switched on and again at each change. Each subclass only
 * decides what the scale means for its own effect.
 */
#include <limits>

#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/TrailRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using namespace Engine;

/// Keeps something of its object in step with the battle's speed. A copy that was not injected keeps its own.
class ClockFollower : public Component {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  virtual void Follow(float timeScale) = 0;

  // Applies the current scale first, as it may have changed while the object was off, then listens
  // for as long as it is active.
  void OnEnable() final {
    if (!time_) return;
    Follow(time_->TimeScale());
    time_->OnTimeScaleChanged().Subscribe(WhileActive(), [this](float timeScale) { Follow(timeScale); });
  }

  const Battle::IInGameTime* time_ = nullptr;
};

class ParticleReferenceInGameSpeed final : public ClockFollower {
  void Follow(float timeScale) override { Object().Require<ParticleSystem>().SetSimulationSpeed(timeScale); }
};

class TrailAttachToInGameTime final : public ClockFollower {
  // Keeps the authored time before Follow overwrites it; scaling the trail's current time instead
  // would compound with each change.
  void Awake() override { fadeTime_ = Object().Require<TrailRenderer>().Time(); }

  void Follow(float timeScale) override {
    // A trail of 0.5 seconds lasts 0.25 at double speed. At scale 0 the division has no answer,
    // and the largest float keeps the trail from fading.
    Object().Require<TrailRenderer>().SetTime(timeScale > 0 ? fadeTime_ / timeScale : std::numeric_limits<float>::max());
  }

  float fadeTime_ = 0;
};

}  // namespace

VORLAN_COMPONENT(ParticleReferenceInGameSpeed);
VORLAN_COMPONENT(TrailAttachToInGameTime);

}  // namespace Vorlan::Presentation::InGame::View
