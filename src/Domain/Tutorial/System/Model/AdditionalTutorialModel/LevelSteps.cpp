/*
 * Builds the steps that lead a player to raise a unit's skill or class level, and the single
 * picture step for level 4. The kind is first turned into a set of object names and pages, and one
 * template then lays out the seven steps from that set, so the kinds differ in names, texts and
 * step types but not in order. The level 4 step takes its page from the same set.
 */
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/LevelSteps.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

using namespace StepTests;

/// The unit that the first-run tutorial gives, whom every player has.
constexpr char UnitCell[] = "UnitListCell1015001201";

struct LevelNames {
  std::string tab;
  std::string specialButton;
  std::string confirm;
  PictureTutorialParameters::Data levelUp;
  PictureTutorialParameters::Data level4;
  bool level4CanInput;
};

// Skill has its own branch and any other value gets the class set, so a new kind needs a branch
// here and in both builders below.
LevelNames NamesOf(LevelKind kind) {
  if (kind == LevelKind::Skill) {
    return {
        .tab = "SkillLvUpTab",
        .specialButton = "SkillLevelUp/SpecialButton_2",
        .confirm = "ModalSkillItemUseConfirm",
        .levelUp = {"スキルレベル", "スキルレベル上昇で、効果が大幅強化。\nユニット毎に様々なスキルがある。",
                    "tutorial_modal_17"},
        .level4 = {"スキルレベルの更なる強化",
                   "スキルレベル５、６には特別な素材が必要。\n限られた数しか入手できない超貴重アイテム。", "tutorial_modal_18"},
        .level4CanInput = false};
  }
  return {.tab = "ClassLvUpTab",
          .specialButton = "ClassLevelUp/SpecialButton_2",
          .confirm = "ModalClassItemUseConfirm",
          .levelUp = {"タイプレベル", "タイプレベル上昇で、効果が大幅強化。\n新たな効果が付与される場合もある。",
                      "tutorial_modal_20"},
          .level4 = {"タイプレベルの更なる強化",
                     "タイプレベル５、６には特別な素材が必要。\n限られた数しか入手できない超貴重アイテム。", "tutorial_modal_21"},
          .level4CanInput = true};
}

// The step types are matched by position, in the order the steps follow each other, which is why
// T07 stands between T04 and T05.
template <class T01, class T02, class T03, class T04, class T07, class T05, class T06>
std::vector<TutorialPtr> Flow(const StepScreen& screen, const LevelNames& names) {
  // Most start tests wait for something that belongs to the highlighted object: the third waits
  // for the image at "UnitListCell1015001201/BG/Character" and highlights the cell itself. The
  // picture step needs no wait of its own and ends when its pictures are closed.
  return {
      MakeStep<T01>(screen, {.start = All({HomeReady(screen), Exists(screen, "GlobalMenuButton_Unit")}),
                             .highlight = Highlight("GlobalMenuButton_Unit")}),
      MakeStep<T02>(screen,
                    {.start = AnimationWait(screen, "UnitSubButton"), .highlight = Highlight("GlobalMenuButton_Reinforce")}),
      MakeStep<T03>(screen,
                    {.start = ImageEnabled(screen, std::string(UnitCell) + "/BG/Character"), .highlight = Highlight(UnitCell)}),
      MakeStep<T04>(screen,
                    {.start = UnlockWait(screen, names.tab + "/UnitTab_Unlock/Position"), .highlight = Highlight(names.tab)}),
      MakeStep<T07>(screen, {.start = Always(), .end = PicturesClosed(screen), .pages = AbstractTutorial::Pages{names.levelUp}}),
      MakeStep<T05>(screen, {.start = Exists(screen, names.specialButton), .highlight = Highlight(names.specialButton)}),
      MakeStep<T06>(screen, {.start = AnimationWait(screen, names.confirm), .highlight = Highlight("Window/OKButton")}),
  };
}

}  // namespace

std::vector<TutorialPtr> LevelUpTutorials(const StepScreen& screen, LevelKind kind) {
  const LevelNames names = NamesOf(kind);
  if (kind == LevelKind::Skill) {
    return Flow<SkillLevelUpTutorial01, SkillLevelUpTutorial02, SkillLevelUpTutorial03, SkillLevelUpTutorial04,
                SkillLevelUpTutorial07, SkillLevelUpTutorial05, SkillLevelUpTutorial06>(screen, names);
  }
  return Flow<ClassLevelUpTutorial01, ClassLevelUpTutorial02, ClassLevelUpTutorial03, ClassLevelUpTutorial04,
              ClassLevelUpTutorial07, ClassLevelUpTutorial05, ClassLevelUpTutorial06>(screen, names);
}

TutorialPtr Level4Tutorial(const StepScreen& screen, LevelKind kind) {
  const LevelNames names = NamesOf(kind);
  // The test below keeps a reference to this object and not a copy, so the object must outlive the
  // step.
  const auto& facts = screen.facts;
  FeatureStep::Plan plan{.start = All({InMenu(screen, EnumName(App::Menu::Reinforce)),
                                       [&facts, kind] {
                                         // Asked anew on each call, so a level gained after the
                                         // step was built still counts.
                                         return kind == LevelKind::Skill ? facts.HasUnitsWithSkillLevel4OrHigher()
                                                                         : facts.HasUnitsWithClassLevel4OrHigher();
                                       }}),
                         .end = PicturesClosed(screen),
                         .pages = AbstractTutorial::Pages{names.level4},
                         .canInput = names.level4CanInput};
  // Only the chosen branch is evaluated, so the plan is moved from once.
  return kind == LevelKind::Skill ? MakeStep<SkillLevel4Tutorial01>(screen, std::move(plan))
                                  : MakeStep<ClassLevel4Tutorial01>(screen, std::move(plan));
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
