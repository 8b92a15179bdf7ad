#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/DateTime.h"
#include "Core/Enum.h"
#include "Core/Reactive/Stream.h"
#include "Domain/Skill/Model/EffectType.h"

namespace Vorlan::Domain::Gadget::Model {

using Skill::Model::EffectType;
using Skill::Model::SubSkillEffectGroup;

VORLAN_ENUM(GadgetSubSkillRank, Common = 1, Rare, SR, UR);

/// One kind of sub-skill: a piece that the player owns in numbers and sets into the slots of gadgets.
struct GadgetSubSkill {
  int GadgetSubSkillId = 0;
  std::vector<EffectType> EffectTypes;
  std::string Name;
  std::string EffectDetail;
  /// How many the player owns.
  int Amount = 0;
  GadgetSubSkillRank Rank = GadgetSubSkillRank::Common;
  DateTime CreatedAt;
  bool IsNew = false;

  /// Throws when an effect is unknown.
  [[nodiscard]] std::vector<SubSkillEffectGroup> Groups() const {
    return Skill::Model::TranslateEffectGroup::GetGroups(EffectTypes);
  }
  /// Call it once the sub-skill is registered as seen.
  void UpdateRegisterUserSubSkill() { IsNew = false; }
};

using GadgetSubSkillPtr = std::shared_ptr<GadgetSubSkill>;
using GadgetSubSkillList = std::vector<GadgetSubSkillPtr>;

/// One of a gadget's three places for a sub-skill. It opens when the gadget reaches `ReleaseRank`.
struct Slot {
  /// Counted from 1.
  int Id = 0;
  int ReleaseRank = 0;
  int GadgetRank = 0;
  GadgetSubSkillPtr SubSkill;

  [[nodiscard]] bool IsEmpty() const { return SubSkill == nullptr; }
  [[nodiscard]] bool IsLock() const { return GadgetRank < ReleaseRank; }
  void UpdateGadgetRank(int rank) { GadgetRank = rank; }
};

/// Which units a main skill strengthens.
enum class TargetType { All, UnitId, UnitGroup, Series };

/// The skill that a gadget has by itself.
struct GadgetMainSkill {
  std::vector<EffectType> EffectTypes;
  std::string Name;
  Model::TargetType TargetType = Model::TargetType::All;
  /// The unit, unit group or series.
  std::int64_t TargetId = 0;
  /// Every unit that the skill applies to.
  std::vector<std::int64_t> TargetUnitIds;
  std::string TargetName;
  std::string EffectDetail;
};

class Gadget;
using GadgetPtr = std::shared_ptr<Gadget>;
using GadgetList = std::vector<GadgetPtr>;

/// A piece of equipment; a player owns at most one of each id. Always held by a `GadgetPtr`.
class Gadget : public std::enable_shared_from_this<Gadget> {
 public:
  struct Values {
    int Id = 0;
    std::string Name;
    std::string Description;
    int SeriesId = 0;
    std::string SeriesName;
    std::string ImageName;
    std::string SeriesImageName;
    std::string SeriesPeriod;
    std::string SeriesDetail;
    int Rank = 0;
    GadgetMainSkill MainSkill;
    std::vector<Slot> SubSkillSlots;
    DateTime CreatedAt;
    bool IsNew = false;
  };

  explicit Gadget(Values values);

  [[nodiscard]] int Id() const { return values_.Id; }
  [[nodiscard]] const std::string& Name() const { return values_.Name; }
  [[nodiscard]] const std::string& Description() const { return values_.Description; }
  [[nodiscard]] int SeriesId() const { return values_.SeriesId; }
  [[nodiscard]] const std::string& SeriesName() const { return values_.SeriesName; }
  [[nodiscard]] const std::string& ImageName() const { return values_.ImageName; }
  [[nodiscard]] const std::string& SeriesImageName() const { return values_.SeriesImageName; }
  [[nodiscard]] const std::string& SeriesPeriod() const { return values_.SeriesPeriod; }
  [[nodiscard]] const std::string& SeriesDetail() const { return values_.SeriesDetail; }
  [[nodiscard]] const GadgetMainSkill& MainSkill() const { return values_.MainSkill; }
  [[nodiscard]] const std::vector<Slot>& SubSkillSlots() const { return values_.SubSkillSlots; }
  [[nodiscard]] DateTime CreatedAt() const { return values_.CreatedAt; }

  /// The awakening level.
  [[nodiscard]] int Rank() const { return values_.Rank; }
  void SetRank(int rank);
  [[nodiscard]] bool IsNew() const { return values_.IsNew; }
  void SetIsNew(bool isNew) { values_.IsNew = isNew; }

  /// `position` counts from 0, unlike a slot's `Id`.
  void ReplaceSubSkill(int position, GadgetSubSkillPtr subSkill);
  /// The ranks of the sub-skills that are set, locked slots included.
  [[nodiscard]] int SubSkillRankSum() const;
  [[nodiscard]] int TotalPower() const;
  [[nodiscard]] bool IsTargetUnit(std::int64_t unitId) const;

  [[nodiscard]] Stream<GadgetPtr> OnClick() const { return clicked_; }
  void OnSelect() { clicked_.OnNext(shared_from_this()); }

 private:
  Values values_;
  Subject<GadgetPtr> clicked_;
};

/// An awakening that the server reported, with the gadget as it is afterwards.
struct GadgetLevelUp {
  GadgetPtr Gadget;
  int BeforeLevel = 0;
  int AfterLevel = 0;
};

/// Duplicates of a gadget that the server turned into coins.
struct ConvertGadget {
  GadgetPtr Gadget;
  int GadgetAmount = 0;
  int Coin = 0;
  /// What the wallet held when the record was built.
  std::uint64_t UserCoin = 0;
};

using IGadgetLevelUp = GadgetLevelUp;
using IConvertGadget = ConvertGadget;

}  // namespace Vorlan::Domain::Gadget::Model
