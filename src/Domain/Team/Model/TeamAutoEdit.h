#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "App/Modal/Parameters.h"
#include "Core/Enum.h"
#include "Domain/Team/Model/Team.h"

namespace Vorlan::Domain::Team::Model {

/// What the automatic editing looks for: a balance of unit types, the highest of one value, or one attribute first.
VORLAN_ENUM(AutoEditType, Balance, TotalPower, Level, Rarity, EventBonus, HP, Attack, AttackRange, AttackSpeed, SpecialAttack,
            PhysicsDefense, EnergyDefense, CriticalRate, CriticalDamageRate, BlockLevel, PowerAttribute, SpeedAttribute,
            TechniqueAttribute, BodyAttribute, IntellectAttribute);

/// The name that the player reads.
std::string_view GetName(AutoEditType type);

/// Fills the empty slots of a team with the best owned units. Units that are placed already never move.
class TeamAutoEdit {
 public:
  void SetTeam(TeamPtr team) { team_ = std::move(team); }
  /// All units that the player owns.
  void SetUnits(UnitList units) { units_ = std::move(units); }

  void Execute(AutoEditType type);
  /// Fires after every run, even one that placed nothing.
  [[nodiscard]] Stream<AutoEditType> OnAutoEdit() const { return edited_; }

 private:
  friend class AutoEditParameters;

  TeamPtr team_;
  UnitList units_;
  Subject<AutoEditType> edited_;
  Lifetime lifetime_;
};

using ITeamAutoEdit = TeamAutoEdit;
using ITeamAutoEditObserbable = const TeamAutoEdit;

/// Opens the choice of an automatic edit.
class AutoEditParameters final : public App::Modal::Parameters {
 public:
  explicit AutoEditParameters(ITeamAutoEdit& editor) : editor_(editor), editorAlive_(editor.lifetime_.Watch()) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Team/ModalAutoEdit"; }
  /// Null once the editor's scene has gone, which a modal can outlive.
  [[nodiscard]] ITeamAutoEdit* TeamAutoEdit() const { return editorAlive_.IsAlive() ? &editor_ : nullptr; }

 private:
  ITeamAutoEdit& editor_;
  Lifetime::Token editorAlive_;
};

}  // namespace Vorlan::Domain::Team::Model
