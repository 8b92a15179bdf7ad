/*
 * Collects the names, units and spawn orders that a battle will need loaded, without loading them.
 * `Of` walks the sound lists, the deck, the waves, the gimmicks and the shared effects, and small
 * helpers append to one manifest. Skills are followed down to their effects, whose type gives
 * visual effects, sounds and an icon. The order of the steps matters twice: enemies are gathered
 * before their skills are read, and light effects are applied at the end.
 */
#include "Installation/Installer/InGameSetup/BattleManifest.h"

#include "App/Sound/SoundIds.h"
#include "Domain/InGame/Model/Combat/Heal.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/UseCase/Affect/Heals.h"
#include "Presentation/InGame/View/InGameSoundPlayer.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace App::Sound;
using namespace Domain::InGame::Model;

// Skips empty names, which stand for nothing to load, and keeps the order of first appearance.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
}

// A kind is an `EnemyUnitId`, and its first order stands for the later ones: ids 7, 9, 7 leave the
// orders of 7 and 9. Called wave after wave with the same `kinds`, it also drops repeats between
// waves.
template <class Orders>
void AddEachKindOnce(Orders& kinds, const Orders& orders) {
  for (const auto& order : orders) {
    if (std::ranges::none_of(kinds, [&](const auto& kind) { return kind->EnemyUnitId == order->EnemyUnitId; }))
      kinds.push_back(order);
  }
}

void AddVfx(BattleManifest& manifest, const VfxNames& names) {
  AddOnce(manifest.Effects, names.EffectName);
  AddOnce(manifest.EffectSounds, names.SeName);
}

void AddEffects(BattleManifest& manifest, const auto& effects) {
  for (const SkillEffectOrder& effect : effects) {
    const EffectVfxNames& names = ConstantEffectVfxs::GetEffectVfxNames(effect.EffectType);
    AddVfx(manifest, names.InEffectVfxNames);
    AddVfx(manifest, names.ActivationVfxNames);
    AddOnce(manifest.EffectIcons, names.IconPath);
  }
}

void AddSkills(BattleManifest& manifest, const auto& skills) {
  for (const auto& skill : skills) AddEffects(manifest, skill.Effects);
}

void AddSounds(BattleManifest& manifest, const Domain::SceneDTO::ToInGameDTO& handOver) {
  manifest.Music = {SoundBgmMap::GetFilePath(Presentation::InGame::View::QuestBgmName(handOver)),
                    SoundBgmMap::GetFilePath(Bgm::BattleBoss), SoundBgmMap::GetFilePath(Bgm::BattleDyingBoss)};
  // The excluded range takes in both its ends and rests on the order of the enum: a sound declared
  // between these two is left out of battles.
  for (const Se sound : EnumValues<Se>()) {
    const bool isForGacha = sound >= Se::GachaEmissaryTab1 && sound <= Se::GachaCrestOpenMulti;
    if (!isForGacha) manifest.Sounds.push_back(SoundSeMap::GetFilePath(sound));
  }
}

void AddAlly(BattleManifest& manifest, const DeckUnit& ally, const BattleManifest::Sources& from) {
  const InDeckIndex index = ally.Index();
  manifest.Allies.push_back(&ally);
  // The braced list compiles only while the four calls return the same type.
  for (const auto skills : {from.passiveSkills.GetPassiveSkills(index), from.classSkills.GetClassSkills(index),
                            from.gadgetSkills.GetGadgetSkills(index), from.unisonSkills.GetUnisonSkills(index)}) {
    AddSkills(manifest, skills);
  }
  // A null skill means that the unit has none, and adds nothing.
  if (const auto* skill = from.activeSkills.GetActiveSkill(index)) AddEffects(manifest, skill->Effects);
  if (const auto* skill = from.specialSkills.GetSpecialSkill(index)) {
    AddEffects(manifest, skill->Effects);
    AddEffects(manifest, skill->AdditionalEffects);
  }
}

}  // namespace

BattleManifest BattleManifest::Of(const Sources& from) {
  BattleManifest manifest;
  AddSounds(manifest, from.handOver);
  AddVfx(manifest, HealResult::HealVfxNames());
  AddVfx(manifest, Domain::InGame::UseCase::AffectHpAbsorption::HpAbsorptionHealVfxNames());
  for (const auto& ally : from.deck.DeckUnits()) AddAlly(manifest, *ally, from);

  for (int wave = 1; wave <= from.waves.MaxWave(); ++wave) {
    AddEachKindOnce(manifest.Enemies, from.waves.GetEnemySpawnOrders(wave));
    AddEachKindOnce(manifest.Forts, from.waves.GetFortSpawnOrders(wave));
  }
  // Reading the gathered kinds, not the waves, looks up the skills of a repeated enemy once.
  for (const auto& enemy : manifest.Enemies) AddSkills(manifest, from.passiveSkills.GetPassiveSkills(*enemy));

  AddSkills(manifest, from.gimmicks.GimmickOrders());
  for (const GimmickVfx& gimmick : from.gimmicks.GimmickVfxs()) manifest.Gimmicks.push_back(gimmick.Name);
  for (const VfxNames& names : from.vfx.GetAll()) AddVfx(manifest, names);
  // This must follow the last `AddVfx`, which would fill the list again. Sounds and icons stay.
  if (from.preferences.EffectLight()) manifest.Effects.clear();
  return manifest;
}

}  // namespace Vorlan::Installation::Installer
