/*
 * Assembles the feature lessons, each a group that begins in the home scene. A group pairs its own
 * skip condition, which tells whether the whole lesson is done, with the steps that play it. Some
 * steps get a condition of their own as well, so a lesson can be taken up again behind a step that
 * is already done. Small lambdas build the conditions and groups, and the list at the end ties
 * them together.
 */
#include "Domain/Tutorial/System/UseCase/AdditionalTutorialGroupsCreator.h"

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/EquipSteps.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/LevelSteps.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/MenuOpenSteps.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/QuestKindSteps.h"
#include "Domain/Tutorial/System/Model/Conditions/SkipConditions.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

using namespace Model;

namespace {

// Puts one step before the others. A quest-end step joined to two further steps gives three, with
// the quest's end played first.
std::vector<TutorialPtr> Join(TutorialPtr first, std::vector<TutorialPtr> rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}

}  // namespace

std::vector<TutorialGroupPtr> AdditionalTutorialGroupsCreator::Create() {
  // Local names for the members, so that the lambdas can capture what they need without capturing
  // this.
  const StepScreen& screen = screen_;
  Engine::Preferences& store = store_;
  const User::Model::UserTutorials& completed = completed_;
  // Building a group already asks its steps, from the first on, whether they should be skipped,
  // and stops at the first that should not. The store and the completed tutorials must therefore
  // be up to date before Create is called; a later change does not move the group's starting step.
  // The group's own condition is not asked here.
  const auto group = [](TutorialGroupType type, SkipConditionPtr condition, std::vector<TutorialPtr> steps) {
    return std::make_shared<TutorialGroup>(type, std::move(condition), std::move(steps), App::Scene::Home);
  };
  // The argument is an empty tag that carries only a type, from which the condition's class is
  // deduced: a tag of UnitRarityUpSkipCondition makes that condition with the store as its one
  // argument.
  const auto flag = [&store]<class Condition>(std::type_identity<Condition>) { return std::make_shared<Condition>(store); };
  // For conditions that take the completed tutorials as well; their constructor must accept the
  // store first and the completed tutorials second.
  const auto idOrFlag = [&store, &completed]<class Condition>(std::type_identity<Condition>) {
    return std::make_shared<Condition>(store, completed);
  };
  const auto one = [](TutorialPtr step) { return std::vector<TutorialPtr>{std::move(step)}; };
  using std::type_identity;
  using enum TutorialGroupType;

  // Names such as GachaMenuOpenTutorial are both a group type and a function that makes a step.
  // The using enum above lets the bare name mean the type, so the function needs its Model::
  // prefix. Skill, class and sub-skill each have a group that leads to their quest, followed by
  // one that opens with the quest's end and goes on to the feature. Conditions whose constructors
  // fit neither lambda are made in place: the two level-up ones take only the completed tutorials,
  // the two sub-skill ones also the facts.
  return {
      group(SkillQuestTutorial, idOrFlag(type_identity<SkillQuestStartSkipCondition>()),
            QuestStartTutorials(screen, QuestKind::SkillLevel, flag(type_identity<SkillQuestReleaseSkipCondition>()))),
      group(SkillLevelUpTutorial, std::make_shared<SkillLevelUpSkipCondition>(completed),
            Join(QuestEndTutorial(screen, QuestKind::SkillLevel, idOrFlag(type_identity<SkillQuestEndSkipCondition>())),
                 LevelUpTutorials(screen, LevelKind::Skill))),
      group(SkillLevel4Tutorial, flag(type_identity<SkillLevel4SkipCondition>()), one(Level4Tutorial(screen, LevelKind::Skill))),
      group(ClassQuestTutorial, idOrFlag(type_identity<ClassQuestStartSkipCondition>()),
            QuestStartTutorials(screen, QuestKind::ClassLevel, flag(type_identity<ClassQuestReleaseSkipCondition>()))),
      group(ClassLevelUpTutorial, std::make_shared<ClassLevelUpSkipCondition>(completed),
            Join(QuestEndTutorial(screen, QuestKind::ClassLevel, idOrFlag(type_identity<ClassQuestEndSkipCondition>())),
                 LevelUpTutorials(screen, LevelKind::Class))),
      group(ClassLevel4Tutorial, flag(type_identity<ClassLevel4SkipCondition>()), one(Level4Tutorial(screen, LevelKind::Class))),
      group(AttachmentEquipTutorial, idOrFlag(type_identity<AttachmentEquipSkipCondition>()),
            AttachmentEquipTutorials(screen, flag(type_identity<AttachmentQuestEndSkipCondition>()))),
      group(SubSkillQuestTutorial, std::make_shared<SubSkillQuestStartSkipCondition>(store, completed, screen.facts),
            QuestStartTutorials(screen, QuestKind::SubSkill, flag(type_identity<SubSkillQuestReleaseSkipCondition>()))),
      group(SubSkillEquipTutorial, std::make_shared<SubSkillEquipSkipCondition>(store, completed, screen.facts),
            Join(QuestEndTutorial(screen, QuestKind::SubSkill, flag(type_identity<SubSkillQuestEndSkipCondition>())),
                 SubSkillEquipTutorials(screen))),
      group(UnitRarityUpTutorial, flag(type_identity<UnitRarityUpSkipCondition>()), one(Model::UnitRarityUpTutorial(screen))),
      group(AttachmentRarityUpTutorial, flag(type_identity<AttachmentRarityUpSkipCondition>()),
            one(Model::AttachmentRarityUpTutorial(screen))),
      group(AttributeMassTutorial, flag(type_identity<AttributeMassSkipCondition>()), one(Model::AttributeMassTutorial(screen))),
      group(GachaMenuOpenTutorial, flag(type_identity<GachaMenuOpenSkipCondition>()), one(Model::GachaMenuOpenTutorial(screen))),
      group(TeamMenuOpenTutorial, flag(type_identity<TeamMenuOpenSkipCondition>()), one(Model::TeamMenuOpenTutorial(screen))),
      group(ShopMenuOpenTutorial, flag(type_identity<ShopMenuOpenSkipCondition>()), one(Model::ShopMenuOpenTutorial(screen))),
      group(ExchangeMenuOpenTutorial, flag(type_identity<ExchangeMenuOpenSkipCondition>()),
            one(Model::ExchangeMenuOpenTutorial(screen))),
      group(MissionMenuOpenTutorial, flag(type_identity<MissionMenuOpenSkipCondition>()),
            one(Model::MissionMenuOpenTutorial(screen))),
      group(SeasonPassMenuOpenTutorial, flag(type_identity<SeasonPassMenuOpenSkipCondition>()),
            one(Model::SeasonPassMenuOpenTutorial(screen))),
      group(ScenarioMenuOpenTutorial, flag(type_identity<ScenarioMenuOpenSkipCondition>()),
            one(Model::ScenarioMenuOpenTutorial(screen))),
      group(CycleEventMenuOpenTutorial, flag(type_identity<CycleEventMenuOpenSkipCondition>()),
            one(Model::CycleEventMenuOpenTutorial(screen))),
      group(MainHardTutorial, flag(type_identity<MainHardTutorialSkipCondition>()), one(Model::MainHardTutorial(screen))),
      group(SubSkillMixedMenuOpenTutorial, flag(type_identity<SubSkillMixedMenuOpenSkipCondition>()),
            one(Model::SubSkillMixedMenuOpenTutorial(screen))),
      group(PanelMissionTutorial, idOrFlag(type_identity<PanelMissionSkipCondition>()), PanelMissionTutorials(screen)),
  };
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
