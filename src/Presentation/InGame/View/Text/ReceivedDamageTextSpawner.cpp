/*
 * Turns a target's damage, heal and buff notices into floating texts, each made from a template
 * chosen by the kind of event. Construct must run before Follow, since the handlers use the
 * pointers it stores. Hits and heals run as routines that wait in battle time, while buffs are
 * shown at once. Whatever the path, a text is made by Create, which starts it paused while
 * isRenderer_ is false.
 */
#include "Presentation/InGame/View/Text/ReceivedDamageTextSpawner.h"

#include <map>

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/View/Text/ReceivedDamageText.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using namespace Battle;
using App::Sound::Se;

const std::map<DisorderType, std::string> AilmentWords{
    {DisorderType::Poison, "毒"}, {DisorderType::DeadlyPoison, "猛毒"}, {DisorderType::Curse, "呪い"},
    {DisorderType::Burn, "火傷"}, {DisorderType::Laceration, "裂傷"},
};
// Also serves as the filter: a heal whose type has no entry here floats nothing.
const std::map<BuffDebuffType, std::string> HealWords{
    {BuffDebuffType::HealPeriodic, "治癒"},
    {BuffDebuffType::HpAbsorption, "吸収"},
    {BuffDebuffType::PercentageHeal, ""},
};
const std::map<BuffDebuffType, std::string> BuffWords{
    {BuffDebuffType::Barrier, "バリア"},
    {BuffDebuffType::Recover, "リカバー"},
    {BuffDebuffType::Unbind, "アンバインド"},
    {BuffDebuffType::BuffDisabler, "バフ無効"},
};

}  // namespace

VORLAN_COMPONENT(ReceivedDamageTextSpawner);

void ReceivedDamageTextSpawner::Construct(const IInGameTime& time, const IReadOnlyInGameModeStatus& status,
                                          App::Sound::ISoundPlayer& sounds, const FrameLoop& loop) {
  time_ = &time;
  status_ = &status;
  sounds_ = &sounds;
  loop_ = &loop;
}

void ReceivedDamageTextSpawner::Follow(const IDamageable& target) {
  const IUnitDamageStatus& status = target.DamageStatus();
  // The handlers hold the target by reference and the routines go on using it across their waits,
  // so it has to outlive both.
  status.OnDamage().Subscribe(lifetime_,
                              [this, &target](const DamageResults& hits) { StartRoutine(SpawnDamages(target, hits)); });
  status.OnHeal().Subscribe(lifetime_, [this, &target](const HealResult& heal) { StartRoutine(SpawnHeal(target, heal)); });
  status.OnBuff().Subscribe(lifetime_, [this, &target](const BuffResult& buff) { SpawnBuff(target, buff.BuffDebuffType); });
}

void ReceivedDamageTextSpawner::FollowUnit(const IBattleUnit& unit) {
  Follow(unit);
  unit.OnRequestInvisibleRenderer().Subscribe(lifetime_, [this] { isRenderer_.SetValue(false); });
  unit.OnRequestVisibleRenderer().Subscribe(lifetime_, [this] { isRenderer_.SetValue(true); });
}

// The results come by value because the routine reads them again after each wait, when the notice
// that brought them is over.
Routine ReceivedDamageTextSpawner::SpawnDamages(const IDamageable& target, DamageResults results) {
  if (results.IsSpecialSkillFinisher) co_return;
  for (const DamageResult& hit : results.Results) {
    SpawnHit(target, results.DamageResource, hit);
    co_await Wait(DamageEffectConstants::MultiDamageInterval);
  }
}

void ReceivedDamageTextSpawner::SpawnHit(const IDamageable& target, const DamageResource& resource, const DamageResult& hit) {
  if (resource.IsDisorderDamage()) {
    const auto word = AilmentWords.find(resource.DisorderType);
    if (word == AilmentWords.end()) return Log::Error("想定していないDisorderTypeが指定されました : {}", resource.DisorderType);
    Create(*slip_, target).Show(word->second, hit.DisplayValue());
  } else if (IsNegation(hit.DamageNegationType)) {
    sounds_->PlaySe(Se::Avoid);
    CreateStacked(*damageNegation_, target).Show(IsAvoid(hit.DamageNegationType) ? "回避" : "受け流し", "");
  } else {
    if (target.DamageStatus().IsInvincible()) sounds_->PlaySe(Se::Invincible);
    // Damage may come without an attacker; it then counts as not from an ally.
    const bool isByAlly = resource.Attacker && IsAlly(resource.Attacker->AttackerUniqueIndex().IndexType());
    const auto& plain = isByAlly ? damageForStrond_ : damage_;
    const auto& critical = isByAlly ? criticalDamageForStrond_ : criticalDamage_;
    CreateStacked(hit.Request.IsCritical ? *critical : *plain, target).Show("", hit.DisplayValue());
  }
}

Routine ReceivedDamageTextSpawner::SpawnHeal(const IDamageable& target, HealResult result) {
  const auto word = HealWords.find(result.BuffDebuffType);
  if (word == HealWords.end()) co_return;
  co_await Wait(result.VfxOrder.Delay.Seconds());
  // Asked only after the delay, as the target may have died during it.
  if (!target.IsDead())
    Create(*heal_, target).Show(word->second, std::to_string(TruncateToInt<std::int64_t>(result.Heal.Value())));
}

void ReceivedDamageTextSpawner::SpawnBuff(const IDamageable& target, BuffDebuffType type) {
  if (const auto word = BuffWords.find(type); word != BuffWords.end()) Create(*heal_, target).Show(word->second, "");
}

ReceivedDamageText& ReceivedDamageTextSpawner::Create(const Engine::Template& source, const IDamageable& target, float rise) {
  const Vector3 position = target.BodyArea().Position().ToVector3() + Vector3{0, createPositionY_ + rise, 0};
  auto& text = source.Instantiate<ReceivedDamageText>({.scene = &GetStage().ActiveScene(), .position = position});
  text.Initialize(*status_, *time_, *loop_);
  if (!isRenderer_.Value()) {
    text.Pause();
    // Bound to the text's own lifetime, as the handler holds a reference to it. The pause also
    // stops its clock, so the text plays from the start once shown.
    isRenderer_.First(std::identity()).Subscribe(text.GetLifetime(), [&text] { text.Resume(); });
  }
  return text;
}

ReceivedDamageText& ReceivedDamageTextSpawner::CreateStacked(const Engine::Template& source, const IDamageable& target) {
  // With the default heights 0, 0.5 and 1, a fourth text alive beside three others wraps to 0 and
  // leaves the index at 1. The list needs at least one height, or at() throws.
  if (stackIndex_ >= createStackPosY_->size()) stackIndex_ = 0;
  auto& text = Create(source, target, createStackPosY_->at(stackIndex_++));
  // After a wrap more texts can end than the index has counted, and the test for 0 keeps the
  // unsigned value from going below it.
  text.GetLifetime().OnEnd(lifetime_.Guard([this] { stackIndex_ -= stackIndex_ > 0 ? 1 : 0; }));
  return text;
}

Routine ReceivedDamageTextSpawner::Wait(float battleSeconds) const {
  // A wait of 0.1 with deltas of 0.04 takes three frames, and one of 0 or less returns without
  // giving up a frame. While the battle clock stands still, it goes on waiting.
  for (float waited = 0; waited < battleSeconds; waited += time_->DeltaTime()) co_await Next(loop_->After());
}

}  // namespace Vorlan::Presentation::InGame::View
