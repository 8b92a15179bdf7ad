#pragma once

#include <string_view>
#include <vector>

#include "Core/Random.h"
#include "Engine/Animation/Curve.h"
#include "Engine/Animation/Poser.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {

class Stage;

/// A number that each particle draws anew: "0.3..0.6", or one number for all.
struct Spread {
  float low = 0;
  float high = low;
};

void ParseValue(std::string_view text, Spread& spread);

/// Emits, moves and draws particles. Lengths are art pixels, angles degrees anticlockwise from the right. `Play`, `Pause`,
/// `Stop` and `Clear` reach the systems below it too. Its chance is its own, so it never disturbs the game's.
///
///     <ParticleSystem sprite="Particles/Spark" burst="14" life="0.25..0.45" speed="240..480" drag="5" align="true"
///                     particleSize="28..44" growth="1; 0" colors="#fff; amber; amber/0" blend="additive"/>
class ParticleSystem final : public Renderer, public ICueTarget {
 public:
  /// Goes on after a pause; otherwise starts emitting afresh, unless it is emitting already.
  void Play();
  void Pause();
  /// Stops emitting. The particles in flight live on.
  void Stop();
  void Clear();

  /// Until it has stopped emitting and its last particle has gone; not while paused.
  [[nodiscard]] bool IsPlaying() const { return state_ == State::Playing; }
  [[nodiscard]] bool IsPaused() const { return state_ == State::Paused; }
  [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles_.size()); }

  /// Seconds into the present round of emission.
  [[nodiscard]] float Time() const { return time_; }
  /// Setting it to 0 makes the burst due again.
  void SetTime(float seconds);
  [[nodiscard]] float Duration() const { return duration_; }
  [[nodiscard]] bool Loops() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  [[nodiscard]] float SimulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float speed) { simulationSpeed_ = speed; }

  /// False below a `UiParticle`, which draws it on its canvas.
  [[nodiscard]] bool TakesOwnTurn() const override;

  /// Begins on worker threads the pixels of its particles' picture at the sizes at which they are born and at which they grow
  /// largest, as it stands now, though it is switched off: for an effect that plays in a moment, such as a flash that reveals
  /// a reward, whose first frame would otherwise wait for them. Its particles grow in between from those made nearest. Nothing
  /// happens without a window, or, for one outside a canvas, a main camera. One outside any scene readies them for the window of
  /// `stage`.
  void PrefetchParticles(const Stage* stage = nullptr);

 private:
  enum class State { Stopped, Playing, Paused };

  struct Particle {
    Vector2 position;
    Vector2 velocity;
    Vector2 birthplace;  ///< The emitter's place in the world at the time.
    float size = 0;
    float angle = 0;
    float spin = 0;
    float life = 0;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Render(DrawList& list, const Paint& paint) override;
  [[nodiscard]] const Sprite& ParticleSprite();
  void PlayCue(std::string_view name, bool loop) override;
  void SetCueSpeed(float speed) override;

  [[nodiscard]] std::vector<ParticleSystem*> Family() const;
  void Begin();
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(int count);
  float Roll(const Spread& spread) { return random_.Range(spread.low, spread.high); }

  Field<SpritePtr> sprite_{this, "sprite"};
  Field<bool> autoplay_{this, "autoplay", true};
  Field<bool> loop_{this, "loop"};
  Field<float> delay_{this, "delay"};
  Field<float> duration_{this, "duration", 0.5f};
  Field<int> burst_{this, "burst"};
  Field<float> rate_{this, "rate"};
  Field<Vector2> area_{this, "area"};
  Field<Spread> radius_{this, "radius"};
  Field<Spread> direction_{this, "direction", {0, 360}};
  Field<Spread> speed_{this, "speed"};
  Field<Spread> life_{this, "life", {0.5f}};
  Field<Spread> size_{this, "particleSize", {24}};
  Field<Spread> angle_{this, "angle"};
  Field<Spread> spin_{this, "spin"};
  Field<bool> align_{this, "align"};
  Field<Vector2> gravity_{this, "gravity"};
  Field<float> drag_{this, "drag"};
  Field<bool> leftBehind_{this, "leftBehind"};
  Field<Curve<float>> growth_{this, "growth", {{{0, 1}}}};
  Field<Curve<Color>> colors_{this, "colors", {{{0, Color::White()}, {1, Color::White().WithAlpha(0), Ease::InQuad}}}};

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool burstDue_ = false;
  float wait_ = 0;
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that `rate` has not emitted yet.
  float simulationSpeed_ = 1;
  std::vector<Particle> particles_;
  SeededRandom random_{0};
};

/// Begins the pixels of every particle system at or below `root`, switched on or not, as `ParticleSystem::PrefetchParticles`
/// does.
void PrefetchParticlesWithin(SceneObject& root, const Stage* stage = nullptr);

}  // namespace Vorlan::Engine
