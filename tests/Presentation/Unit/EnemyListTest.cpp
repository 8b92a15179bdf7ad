/*
 * Checks how an enemy's data picks the path of its preview, what the enemy list modal selects on
 * opening, and how the unit viewer scales a fort to its viewing range. The first check calls the
 * path function alone, without a screen; the other two build the modal's prefab on a canvas, let
 * frames run and read the objects that result. Each built root is destroyed and a frame stepped
 * before the next case, so that lookups by name meet the objects of one case at a time.
 */
#include "Presentation/Unit/View/EnemyWidgets.h"
#include "Presentation/Unit/View/UIUnitViewer.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

using namespace Domain::Unit::Model;

TEST(ModalEnemyList, EachKindOfEnemyTakesItsFigureFromItsOwnFolder) {
  const auto enemy = [](AttackActionType action, GroundOrAir ground, bool isBoss = false, bool isFort = false) {
    return Enemy({.ResourceId = 7, .IsBoss = isBoss, .IsFort = isFort, .AttackActionType = action, .GroundOrAir = ground});
  };
  // IsBoss stays false here, so the boss folder expected for this melee ground enemy comes from
  // being named alone.
  Enemy named = enemy(AttackActionType::Melee, GroundOrAir::Ground);
  named.IsNamed = true;
  const struct {
    Enemy enemy;
    const char* folder;
  } cases[] = {
      {enemy(AttackActionType::Melee, GroundOrAir::Ground), "/Melee/"},
      {enemy(AttackActionType::Shoot, GroundOrAir::Ground), "/Shooter/"},
      {enemy(AttackActionType::Shoot, GroundOrAir::Air), "/Air/"},
      {enemy(AttackActionType::Melee, GroundOrAir::Ground, true), "/Boss/"},
      {named, "/Boss/"},
      {enemy(AttackActionType::Melee, GroundOrAir::Ground, false, true), "Fort"},
  };
  // A part of the path is enough, so the prefix and file name may change without touching the
  // cases.
  for (const auto& [shown, folder] : cases) EXPECT_THAT(ModalEnemyList::PreviewPath(shown), testing::HasSubstr(folder)) << folder;
}

class EnemyList : public Testing::UiTest {};

TEST_F(EnemyList, OpensOnTheFirstEnemyAndShowsNothingForAnEmptyList) {
  // The test has no content, so the figure is missing: the detail is filled all the same.
  Testing::AllowErrorLog("prefab load end");
  for (const std::size_t count : {2U, 0U}) {
    auto& root = Build(R"(<Canvas><Include src="Prefabs/App/Modal/ModalEnemyList"/></Canvas>)");
    auto& modal = *root.GetComponentInChildren<ModalEnemyList>(Engine::Inactive::Include);
    std::vector<Enemy> enemies;
    // Index 0 takes the second of the two names, so the name read from the selected icon tells the
    // first enemy from the other.
    for (std::size_t i = 0; i < count; ++i)
      enemies.push_back(Enemy({.ResourceId = 7, .Name = i ? "ススケ" : "ガラクタ", .Hp = 1200}));
    modal.Initialize(std::make_shared<EnemyListParameters>(enemies));
    Step(30);
    // The search includes inactive objects, because with no enemies the mark still exists but is
    // hidden, and a plain search could not tell that from a missing one.
    const auto* selection =
        root.FindIf([](Engine::SceneObject& o) { return o.Name() == "Selection"; }, Engine::Inactive::Include);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->ActiveInHierarchy(), count > 0);
    if (count > 0) {
      EXPECT_EQ(selection->Parent()->GetComponent<EnemyIcon>()->Enemy()->Name, "ガラクタ");
      EXPECT_EQ(Find<Engine::Label>("HpText").Text(), "1,200");
    }
    root.Destroy();
    Step();
  }
}

TEST_F(EnemyList, TheViewerShrinksAFigureThatDoesNotFitAndLeavesASmallerOneAtItsSize) {
  // Sizes in shares of the modal's viewing range.
  const struct {
    Vector2 figure;
    float scale;
  } cases[] = {
      {{0.25F, 0.5F}, 1}, {{1, 1}, 1}, {{2, 2}, 0.5F}, {{2, 0.5F}, 0.5F}, {{0.5F, 4}, 0.25F},
  };
  for (const auto& [figure, scale] : cases) {
    auto& root =
        Build(R"(<Canvas><Include src="Prefabs/App/Modal/ModalEnemyList"/><Object name="Fort" component="UIFort"/></Canvas>)");
    Step();
    auto& viewer = *root.GetComponentInChildren<UIUnitViewer>(Engine::Inactive::Include);
    const Vector2 range = Below(viewer.Object(), "ViewRange").Size();
    ASSERT_GT(range.x * range.y, 0);
    auto& fort = Find<UIFort>("Fort");
    // The smaller of the two fitting factors goes to both axes, which keeps the proportions: a
    // figure of 2 by 0.5 ranges needs 0.5 for its width and nothing for its height, so both scales
    // become 0.5. At 0.25 by 0.5 it already fits and stays at 1.
    fort.Object().SetSizeDelta({figure.x * range.x, figure.y * range.y});
    viewer.SetFort(fort);
    EXPECT_FLOAT_EQ(fort.Object().LocalScale().x, scale) << figure.x << " x " << figure.y;
    EXPECT_FLOAT_EQ(fort.Object().LocalScale().y, scale) << figure.x << " x " << figure.y;
    root.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
