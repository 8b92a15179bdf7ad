#pragma once

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"

namespace Vorlan::Domain::Tutorial::System::Model {

// The lessons of the skill-level, class-level and sub-skill quests: on the battle result that opens a kind, its release step
// points home and the start steps lead to the kind's first quest; on the result of that quest, its end step points home and
// opens the next lesson.

VORLAN_FEATURE_STEP(SkillQuestReleaseTutorial01);
VORLAN_FEATURE_STEP(SkillQuestStartTutorial01);
VORLAN_FEATURE_STEP(SkillQuestStartTutorial02);
VORLAN_FEATURE_STEP(SkillQuestStartTutorial03);
VORLAN_FEATURE_STEP(SkillQuestStartTutorial04);
VORLAN_FEATURE_STEP(SkillQuestStartTutorial05);
VORLAN_FEATURE_STEP(SkillQuestStartTutorial06);
VORLAN_FEATURE_STEP(SkillQuestEndTutorial01);
VORLAN_FEATURE_STEP(ClassQuestReleaseTutorial01);
VORLAN_FEATURE_STEP(ClassQuestStartTutorial01);
VORLAN_FEATURE_STEP(ClassQuestStartTutorial02);
VORLAN_FEATURE_STEP(ClassQuestStartTutorial03);
VORLAN_FEATURE_STEP(ClassQuestStartTutorial04);
VORLAN_FEATURE_STEP(ClassQuestStartTutorial05);
VORLAN_FEATURE_STEP(ClassQuestStartTutorial06);
VORLAN_FEATURE_STEP(ClassQuestEndTutorial01);
VORLAN_FEATURE_STEP(SubSkillQuestReleaseTutorial01);
VORLAN_FEATURE_STEP(SubSkillQuestReleaseTutorial02);
VORLAN_FEATURE_STEP(SubSkillQuestReleaseTutorial03);
VORLAN_FEATURE_STEP(SubSkillQuestStartTutorial01);
VORLAN_FEATURE_STEP(SubSkillQuestStartTutorial02);
VORLAN_FEATURE_STEP(SubSkillQuestStartTutorial03);
VORLAN_FEATURE_STEP(SubSkillQuestStartTutorial04);
VORLAN_FEATURE_STEP(SubSkillQuestStartTutorial05);
VORLAN_FEATURE_STEP(SubSkillQuestStartTutorial06);
VORLAN_FEATURE_STEP(SubSkillQuestEndTutorial01);

enum class QuestKind { SkillLevel, ClassLevel, SubSkill };

/// The release step or steps, then the six start steps. `releaseCondition` goes on the first release step.
std::vector<TutorialPtr> QuestStartTutorials(const StepScreen& screen, QuestKind kind, SkipConditionPtr releaseCondition);
TutorialPtr QuestEndTutorial(const StepScreen& screen, QuestKind kind, SkipConditionPtr condition);
/// On a result screen, home when it is offered, else the way on to it.
std::function<std::string()> ResultExitHighlight(const StepScreen& screen);

}  // namespace Vorlan::Domain::Tutorial::System::Model
