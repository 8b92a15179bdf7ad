/*
 * Checks how a hero's driver animation ends when a relocation interrupts its action. The fixture
 * places an ally, builds an animator with a small rig and records the animator's completion
 * stream. The battle clock and the frame loop are moved separately, so a change in the battle
 * needs a loop step before the animation shows it.
 */
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Placement/AllyRelocator.h"
#include "Engine/Template/Assets.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/AllyUnit/Animation/AllyAnimators.h"

namespace Vorlan::Testing {
namespace {

using Presentation::InGame::View::HeroDriverAnimator;

class HeroDriverAnimation : public FieldFixture {
 protected:
  HeroDriverAnimation() { animator->SetUnit(ally, status); }

  std::string_view Playing() const { return animator->Object().Child(0).Require<Engine::Skeleton>().CurrentAnimation(); }

  // Declared before the animator, since members are built in order and the animator's skeleton
  // asks for this rig.
  Engine::Assets::Overlay rig_{[](std::string_view path) -> std::optional<std::string> {
    if (path != "Lantern.xml") return std::nullopt;
    // A lantern has no facing.
    return R"(<rig><bone name="body"/>
                <animation name="idle" duration="1" mirror="false"/>
                <animation name="open" duration="5" mirror="false"><event at="0.5" name="impact"/></animation>
                <animation name="close" duration="1" mirror="false"/>
              </rig>)";
  }};
  IAllyUnit& ally = AddAlly();
  Engine::Handle<HeroDriverAnimator> animator = Build<HeroDriverAnimator>(
      R"(<HeroDriverAnimator skeletonAnimation="@skeleton"><Skeleton id="skeleton" rig="Lantern"/></HeroDriverAnimator>)");
  const std::vector<Void>& completions = Record(animator->OnAttackComplete());
};

TEST_F(HeroDriverAnimation, AnActionCutShortByARelocationStillEndsAfterItsClose) {
  IDamageable* target = &ally;
  ally.AttackStatus().AttackStart({&target, 1});
  loop.Step();
  EXPECT_EQ(Playing(), "open");
  PlayerCost cost{time};
  ally.Placement().Relocator().StartPrepare(std::make_shared<RelocationPlace>(ally, AddPlace({0, 1}), cost), nullptr);
  // One battle second, while "open" lasts five, so the action is cut short.
  Tick(0.25f, 4);  // Its preparation ends.
  loop.Step();
  EXPECT_EQ(Playing(), "idle");
  EXPECT_TRUE(completions.empty());
  // Long enough for the one-second close. The completion must still come, and just once, or
  // whoever waits for the attack's end would wait on.
  loop.StepSeconds(2.5f);
  EXPECT_EQ(completions.size(), 1U);
  EXPECT_EQ(Playing(), "idle");
}

}  // namespace
}  // namespace Vorlan::Testing
