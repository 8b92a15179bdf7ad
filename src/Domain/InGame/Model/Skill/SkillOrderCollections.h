#pragma once

#include <span>

#include "Domain/InGame/Model/Skill/SkillOrders.h"

// The ports through which the assembly of units and gimmicks asks for their orders, which live as long as the battle. One service
// implements them all, so each look-up has a name of its own.
namespace Vorlan::Domain::InGame::Model {

class IActiveSkillOrderCollection {
 public:
  virtual ~IActiveSkillOrderCollection() = default;
  /// Null for a deck slot without one.
  [[nodiscard]] virtual const ActiveSkillOrder* GetActiveSkill(InDeckIndex index) const = 0;
};

class ISpecialSkillOrderCollection {
 public:
  virtual ~ISpecialSkillOrderCollection() = default;
  /// Null for a deck slot without one.
  [[nodiscard]] virtual const SpecialSkillOrder* GetSpecialSkill(InDeckIndex index) const = 0;
};

class IPassiveSkillOrderCollection {
 public:
  virtual ~IPassiveSkillOrderCollection() = default;
  [[nodiscard]] virtual std::span<const PassiveSkillOrder> GetPassiveSkills(InDeckIndex index) const = 0;
  [[nodiscard]] virtual std::span<const PassiveSkillOrder> GetPassiveSkills(const IEnemySpawnOrder& enemy) const = 0;
};

class IClassSkillOrderCollection {
 public:
  virtual ~IClassSkillOrderCollection() = default;
  [[nodiscard]] virtual std::span<const ClassSkillOrder> GetClassSkills(InDeckIndex index) const = 0;
};

class IGadgetSkillOrderCollection {
 public:
  virtual ~IGadgetSkillOrderCollection() = default;
  [[nodiscard]] virtual std::span<const GadgetSkillOrder> GetGadgetSkills(InDeckIndex index) const = 0;
};

class IUnisonSkillOrderCollection {
 public:
  virtual ~IUnisonSkillOrderCollection() = default;
  [[nodiscard]] virtual std::span<const UnisonSkillOrder> GetUnisonSkills(InDeckIndex index) const = 0;
};

class IGimmickOrderCollection {
 public:
  virtual ~IGimmickOrderCollection() = default;
  [[nodiscard]] virtual std::span<const GimmickVfx> GimmickVfxs() const = 0;
  [[nodiscard]] virtual std::span<const GimmickOrder> GimmickOrders() const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
