#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Combat/Heal.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Domain::InGame::Model {
class IBattleUnit;
}

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::InGame::View {

class ReceivedDamageText;

/// Floats the numbers and words of what happens to one unit or fort. Each view has its own: `<DamageTexts/>`.
class ReceivedDamageTextSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time, const Battle::IReadOnlyInGameModeStatus& status,
                 App::Sound::ISoundPlayer& sounds, const FrameLoop& loop);

  /// Shows every hit, heal and buff of `target` from now on.
  void Follow(const Battle::IDamageable& target);
  /// The same, and holds new texts back while the unit asks to be hidden.
  void FollowUnit(const Battle::IBattleUnit& unit);

 private:
  Routine SpawnDamages(const Battle::IDamageable& target, Battle::DamageResults results);
  Routine SpawnHeal(const Battle::IDamageable& target, Battle::HealResult result);
  void SpawnBuff(const Battle::IDamageable& target, Battle::BuffDebuffType type);
  void SpawnHit(const Battle::IDamageable& target, const Battle::DamageResource& resource, const Battle::DamageResult& hit);
  ReceivedDamageText& Create(const Engine::Template& source, const Battle::IDamageable& target, float rise = 0);
  ReceivedDamageText& CreateStacked(const Engine::Template& source, const Battle::IDamageable& target);
  Routine Wait(float battleSeconds) const;

  Engine::TemplateRef damage_{this, "damage"};
  Engine::TemplateRef criticalDamage_{this, "criticalDamage"};
  Engine::TemplateRef damageForStrond_{this, "damageForStrond"};
  Engine::TemplateRef criticalDamageForStrond_{this, "criticalDamageForStrond"};
  Engine::TemplateRef heal_{this, "heal"};
  Engine::TemplateRef slip_{this, "slip"};
  Engine::TemplateRef damageNegation_{this, "damageNegation"};
  Engine::Field<float> createPositionY_{this, "createPositionY"};
  Engine::Field<std::vector<float>> createStackPosY_{this, "createStackPosY", {0, 0.5f, 1}};

  const Battle::IInGameTime* time_ = nullptr;
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  const FrameLoop* loop_ = nullptr;
  ReactiveProperty<bool> isRenderer_{true};
  std::size_t stackIndex_ = 0;
};

}  // namespace Vorlan::Presentation::InGame::View
