#pragma once

#include <memory>

#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Tutorial/System/Model/Conditions/SkipFlags.h"
#include "Domain/Tutorial/System/Model/OutGameData.h"
#include "Domain/Tutorial/System/Model/Tutorial.h"

namespace Vorlan::Domain::User::Model {
class AutoQuestBattle;
}

namespace Vorlan::Domain::Tutorial::System::Model {

// Whether a lesson is done rests on the server's list of completed ids, on a flag in the device's preferences, or on both.
// A condition keeps nothing of its own: every question reads the stores afresh, since ids arrive and flags are written while
// the lesson waits. Each condition keeps its own name, as an alias of one of the few shapes below.

using Domain::Tutorial::Model::TutorialManagementID;

/// Done once its flag is set; ending it sets the flag.
class FlagSkipCondition : public ISkipCondition {
 public:
  FlagSkipCondition(Engine::Preferences& store, SkipFlag flag) : flags_(store), flag_(flag) {}

  void EndCondition() override { flags_.Set(flag_); }
  [[nodiscard]] bool IsMeetCondition() const override { return flags_.IsSet(flag_); }

 private:
  SkipFlags flags_;
  SkipFlag flag_;
};

/// Done once the server has recorded its id. The server records it, so ending it writes nothing.
class ServerIdSkipCondition : public ISkipCondition {
 public:
  ServerIdSkipCondition(const User::Model::UserTutorials& completed, TutorialManagementID id) : completed_(completed), id_(id) {}

  void EndCondition() override {}
  [[nodiscard]] bool IsMeetCondition() const override { return completed_.TutorialIds.Contains(ToNumber(id_)); }

 private:
  const User::Model::UserTutorials& completed_;
  TutorialManagementID id_;
};

/// Done once the server has recorded its id or its flag is set; ending it sets the flag.
class IdOrFlagSkipCondition : public FlagSkipCondition {
 public:
  IdOrFlagSkipCondition(Engine::Preferences& store, const User::Model::UserTutorials& completed, TutorialManagementID id,
                        SkipFlag flag)
      : FlagSkipCondition(store, flag), id_(completed, id) {}

  [[nodiscard]] bool IsMeetCondition() const override { return id_.IsMeetCondition() || FlagSkipCondition::IsMeetCondition(); }

 private:
  ServerIdSkipCondition id_;
};

/// Done when the condition it wraps is, or once its own flag is set. Ending it sets its own flag only: a lesson that leads up
/// to another is over before the other is.
class WrapperSkipCondition : public FlagSkipCondition {
 public:
  WrapperSkipCondition(Engine::Preferences& store, std::unique_ptr<ISkipCondition> inner, SkipFlag flag)
      : FlagSkipCondition(store, flag), inner_(std::move(inner)) {}

  [[nodiscard]] bool IsMeetCondition() const override {
    return inner_->IsMeetCondition() || FlagSkipCondition::IsMeetCondition();
  }

 private:
  std::unique_ptr<ISkipCondition> inner_;
};

/// Done once a gadget has a sub-skill, the server has recorded the equipping, or its flag is set.
class SubSkillEquipSkipCondition final : public IdOrFlagSkipCondition {
 public:
  SubSkillEquipSkipCondition(Engine::Preferences& store, const User::Model::UserTutorials& completed,
                             const IOutGameDataGetter& facts)
      : IdOrFlagSkipCondition(store, completed, TutorialManagementID::SubSkillEquip, SkipFlag::SubSkillEquipSkipCondition),
        facts_(facts) {}

  [[nodiscard]] bool IsMeetCondition() const override {
    return facts_.IsSettedSubSkill() || IdOrFlagSkipCondition::IsMeetCondition();
  }

 private:
  const IOutGameDataGetter& facts_;
};

/// Done once the server has recorded the first auto battle, and also while one runs. The server records it.
class AutoBattleStartSkipCondition final : public ServerIdSkipCondition {
 public:
  AutoBattleStartSkipCondition(const User::Model::UserTutorials& completed, const User::Model::AutoQuestBattle& autoBattle)
      : ServerIdSkipCondition(completed, TutorialManagementID::AutoBattle), autoBattle_(autoBattle) {}

  [[nodiscard]] bool IsMeetCondition() const override;

 private:
  const User::Model::AutoQuestBattle& autoBattle_;
};

template <SkipFlag Flag>
struct FlagCondition final : FlagSkipCondition {
  explicit FlagCondition(Engine::Preferences& store) : FlagSkipCondition(store, Flag) {}
};

template <TutorialManagementID Id>
struct ServerIdCondition final : ServerIdSkipCondition {
  explicit ServerIdCondition(const User::Model::UserTutorials& completed) : ServerIdSkipCondition(completed, Id) {}
};

template <TutorialManagementID Id, SkipFlag Flag>
struct IdOrFlagCondition final : IdOrFlagSkipCondition {
  IdOrFlagCondition(Engine::Preferences& store, const User::Model::UserTutorials& completed)
      : IdOrFlagSkipCondition(store, completed, Id, Flag) {}
};

/// Builds a fresh inner condition of its own from the same arguments.
template <class Inner, SkipFlag Flag>
struct WrapperCondition final : WrapperSkipCondition {
  template <class... Args>
  explicit WrapperCondition(Engine::Preferences& store, Args&... args)
      : WrapperSkipCondition(store, MakeInner(store, args...), Flag) {}

 private:
  template <class... Args>
  static std::unique_ptr<ISkipCondition> MakeInner(Engine::Preferences& store, Args&... args) {
    if constexpr (std::is_constructible_v<Inner, Engine::Preferences&, Args&...>) {
      return std::make_unique<Inner>(store, args...);
    } else {
      return std::make_unique<Inner>(args...);
    }
  }
};

using enum TutorialManagementID;

// The first-run lessons.
using FirstTeamSettingSkipCondition = ServerIdCondition<FirstTeamSetting>;
using FirstBattleSkipCondition = ServerIdCondition<FirstBattle>;
using AutoBattleEndSkipCondition = ServerIdCondition<AutoBattle>;
using FirstUnitReinforceSkipCondition = ServerIdCondition<UnitReinforce>;
using SecondBattleSkipCondition = ServerIdCondition<SecondBattle>;
using ThirdBattleSkipCondition = ServerIdCondition<ThirdBattle>;
using FourthBattleSkipCondition = ServerIdCondition<FourthBattle>;
using VorlanStrondSelectSkipCondition = ServerIdCondition<VorlanStrondSelect>;
using IntroBattleEndSkipCondition = WrapperCondition<FirstTeamSettingSkipCondition, SkipFlag::IntroBattleEndSkipCondition>;
using SummarySkipCondition = WrapperCondition<FirstTeamSettingSkipCondition, SkipFlag::SummarySkipCondition>;

// The lessons on features, as they unlock.
using SkillLevelUpSkipCondition = ServerIdCondition<SkillReinforce>;
using ClassLevelUpSkipCondition = ServerIdCondition<ClassReinforce>;
using SkillQuestStartSkipCondition = WrapperCondition<SkillLevelUpSkipCondition, SkipFlag::SkillQuestStartSkipCondition>;
using ClassQuestStartSkipCondition = WrapperCondition<ClassLevelUpSkipCondition, SkipFlag::ClassQuestStartSkipCondition>;
using SubSkillQuestStartSkipCondition = WrapperCondition<SubSkillEquipSkipCondition, SkipFlag::SubSkillQuestStartSkipCondition>;
using AttachmentEquipSkipCondition = IdOrFlagCondition<AttachmentEquip, SkipFlag::AttachmentEquipSkipCondition>;
using PanelMissionSkipCondition = IdOrFlagCondition<PanelMission, SkipFlag::PanelMissionSkipCondition>;
using SkillLevel4SkipCondition = FlagCondition<SkipFlag::SkillLevel4SkipCondition>;
using ClassLevel4SkipCondition = FlagCondition<SkipFlag::ClassLevel4SkipCondition>;
using UnitRarityUpSkipCondition = FlagCondition<SkipFlag::UnitRarityUpSkipCondition>;
using AttachmentRarityUpSkipCondition = FlagCondition<SkipFlag::AttachmentRarityUpSkipCondition>;
using AttributeMassSkipCondition = FlagCondition<SkipFlag::AttributeMassSkipCondition>;
using GachaWishListSkipCondition = FlagCondition<SkipFlag::GachaWishListSkipCondition>;
using GachaMenuOpenSkipCondition = FlagCondition<SkipFlag::GachaMenuOpenSkipCondition>;
using TeamMenuOpenSkipCondition = FlagCondition<SkipFlag::TeamMenuOpenSkipCondition>;
using ShopMenuOpenSkipCondition = FlagCondition<SkipFlag::ShopMenuOpenSkipCondition>;
using ExchangeMenuOpenSkipCondition = FlagCondition<SkipFlag::ExchangeMenuOpenSkipCondition>;
using MissionMenuOpenSkipCondition = FlagCondition<SkipFlag::MissionMenuOpenSkipCondition>;
using SeasonPassMenuOpenSkipCondition = FlagCondition<SkipFlag::SeasonPassMenuOpenSkipCondition>;
using ScenarioMenuOpenSkipCondition = FlagCondition<SkipFlag::ScenarioMenuOpenSkipCondition>;
using CycleEventMenuOpenSkipCondition = FlagCondition<SkipFlag::CycleEventMenuOpenSkipCondition>;
using MainHardTutorialSkipCondition = FlagCondition<SkipFlag::MainHardTutorialSkipCondition>;
using SubSkillMixedMenuOpenSkipCondition = FlagCondition<SkipFlag::SubSkillMixedMenuOpenSkipCondition>;

// The first steps of the feature lessons, so that a lesson broken off after its first step goes on from the second.
using SkillQuestReleaseSkipCondition = FlagCondition<SkipFlag::SkillQuestReleaseSkipCondition>;
using SkillQuestEndSkipCondition = IdOrFlagCondition<SkillReinforce, SkipFlag::SkillQuestEndSkipCondition>;
using ClassQuestReleaseSkipCondition = FlagCondition<SkipFlag::ClassQuestReleaseSkipCondition>;
using ClassQuestEndSkipCondition = IdOrFlagCondition<ClassReinforce, SkipFlag::ClassQuestEndSkipCondition>;
using AttachmentQuestEndSkipCondition = FlagCondition<SkipFlag::AttachmentQuestEndSkipCondition>;
using SubSkillQuestReleaseSkipCondition = FlagCondition<SkipFlag::SubSkillQuestReleaseSkipCondition>;
using SubSkillQuestEndSkipCondition = FlagCondition<SkipFlag::SubSkillQuestEndSkipCondition>;

}  // namespace Vorlan::Domain::Tutorial::System::Model
