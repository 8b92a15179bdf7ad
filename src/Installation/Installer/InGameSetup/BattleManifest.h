/*
 * Describes what a battle must load as plain lists, filled in one call to `Of` from the sources
 * given to it. The loader takes the lists as they stand and uses positions in some of them as
 * slots, so their order must not change after that call.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Data/InGame/Repositories.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Skill/SkillOrderCollections.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Installation::Installer {

/// All that one battle will show or play, each thing once.
struct BattleManifest {
  /// Where it is all read from.
  struct Sources {
    // The sources are held by reference and not owned, so they must outlive this object.
    const Domain::SceneDTO::ToInGameDTO& handOver;
    const Domain::InGame::Model::IDeck& deck;
    const Data::InGame::Repository::IEnemySpawnOrderRepository& waves;
    const Data::InGame::Repository::IVfxRepository& vfx;
    const Domain::InGame::Model::IPassiveSkillOrderCollection& passiveSkills;
    const Domain::InGame::Model::IClassSkillOrderCollection& classSkills;
    const Domain::InGame::Model::IGadgetSkillOrderCollection& gadgetSkills;
    const Domain::InGame::Model::IUnisonSkillOrderCollection& unisonSkills;
    const Domain::InGame::Model::IActiveSkillOrderCollection& activeSkills;
    const Domain::InGame::Model::ISpecialSkillOrderCollection& specialSkills;
    const Domain::InGame::Model::IGimmickOrderCollection& gimmicks;
    Domain::User::Model::IReadUserPreferences& preferences;
  };

  static BattleManifest Of(const Sources& from);

  std::vector<std::string> Music;
  std::vector<std::string> Sounds;
  // These point at the deck's own units, so the deck must outlive the manifest. A position here is
  // the hero's slot in the cast.
  std::vector<const Domain::InGame::Model::DeckUnit*> Allies;
  // One order for an `EnemyUnitId`; its position is the enemy's slot in the cast.
  Domain::InGame::Model::EnemySpawnOrderList Enemies;
  Domain::InGame::Model::FortSpawnOrderList Forts;
  std::vector<std::string> Gimmicks;
  /// None when the player has chosen light effects.
  std::vector<std::string> Effects;
  std::vector<std::string> EffectSounds;
  std::vector<std::string> EffectIcons;
};

}  // namespace Vorlan::Installation::Installer
