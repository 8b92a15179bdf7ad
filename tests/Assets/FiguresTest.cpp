#include "Engine/Animation/Rig.h"
#include "Engine/Storage/Files.h"
#include "Engine/Template/Assets.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

/// A rig of the packed content.
struct PackedRig {
  RigPtr rig;
};

void ReadAsset(std::string_view address, std::shared_ptr<const PackedRig>& asset) {
  asset = std::make_shared<const PackedRig>(PackedRig{Parsed<RigPtr>(address)});
}

/// A battle waits for these animations and events, so a figure without one would stall it.
class Figures : public Testing::EngineTest {
 protected:
  /// An animation, and the event that it must send once, if any.
  using Needs = std::initializer_list<std::pair<const char*, const char*>>;

  Figures() { Testing::MountPackedContent(); }

  static std::vector<Element> Roster(const std::string& name) {
    const auto file = std::filesystem::canonical(Assets::Folder()).parent_path() / "content/Figures" / (name + ".variants.xml");
    std::vector<Element> roster = Element::Parse(Files::Read(file).value(), name).children;
    std::erase_if(roster, [](const Element& element) { return element.tag != "variant"; });
    EXPECT_FALSE(roster.empty());
    return roster;
  }

  void Check(const std::string& address, Needs needs) {
    const auto load = ContentSystem::Current().Load<PackedRig>(address);
    Step();
    ASSERT_TRUE(load.Result()) << address;
    for (const auto& [base, event] : needs) {
      // A name that ends in "_" stands for both facings, and the animator plays either.
      const std::string name = base;
      const std::vector<std::string> names =
          name.ends_with('_') ? std::vector<std::string>{name + "L", name + "R"} : std::vector<std::string>{name};
      for (const std::string& facing : names) {
        const Rig::Animation* animation = load.Result()->rig->FindAnimation(facing);
        ASSERT_TRUE(animation) << address << " has no " << facing;
        const auto isEvent = [&](const Clip::Mark& mark) { return mark.event.name == event; };
        if (event) EXPECT_EQ(std::ranges::count_if(animation->motion->clip.marks, isEvent), 1) << address << " " << facing;
      }
    }
    // A second attack is optional, but one that is there must strike too.
    if (const Rig::Animation* second = load.Result()->rig->FindAnimation("attack2_L")) {
      const auto isImpact = [](const Clip::Mark& mark) { return mark.event.name == "impact"; };
      EXPECT_EQ(std::ranges::count_if(second->motion->clip.marks, isImpact), 1) << address << " attack2_L";
      EXPECT_TRUE(load.Result()->rig->FindAnimation("attack2_R")) << address << " has no attack2_R";
    }
  }
};

TEST_F(Figures, HeroesCanFight) {
  for (const Element& hero : Roster("Heroes")) {
    Check("Figures/Rigs/" + hero.Get("rig"),
          {{"idle_", {}}, {"move_", {}}, {"attack1_", "impact"}, {"skill_", "skill_impact"}, {"damage_", {}}, {"special", {}}});
  }
  Check("Figures/Rigs/Healer", {{"idle", {}}, {"open", "impact"}, {"close", {}}});
}

TEST_F(Figures, EnemiesCanFight) {
  for (const Element& enemy : Roster("Enemies")) {
    Check("Figures/Rigs/Enemies/" + enemy.Get("id"), {{"idle_", {}}, {"move_", {}}, {"attack1_", "impact"}, {"damage_", {}}});
  }
}

}  // namespace
}  // namespace Vorlan::Engine
