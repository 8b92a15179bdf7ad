#include "Engine/Animation/Rig.h"
#include "Engine/Storage/Files.h"
#include "Engine/Template/Assets.h"
#include "Support/Content.h"
#include "Support/EngineTest.h"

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
    for (const auto& [name, event] : needs) {
      const Rig::Animation* animation = load.Result()->rig->FindAnimation(name);
      ASSERT_TRUE(animation) << address << " has no " << name;
      const auto isEvent = [&](const Clip::Mark& mark) { return mark.event.name == event; };
      if (event) EXPECT_EQ(std::ranges::count_if(animation->motion->clip.marks, isEvent), 1) << address << " " << name;
    }
  }
};

TEST_F(Figures, HeroesCanFight) {
  for (const Element& hero : Roster("Heroes")) {
    Check("Figures/Rigs/" + hero.Get("rig"), {{"idle_L", {}},
                                              {"move_L", {}},
                                              {"attack1_L", "impact"},
                                              {"skill_L", "skill_impact"},
                                              {"damage_L", {}},
                                              {"special", {}}});
  }
  Check("Figures/Rigs/Healer", {{"idle", {}}, {"open", "impact"}, {"close", {}}});
}

TEST_F(Figures, EnemiesCanFight) {
  for (const Element& enemy : Roster("Enemies")) {
    Check("Figures/Rigs/Enemies/" + enemy.Get("id"), {{"idle_L", {}}, {"move_L", {}}, {"attack1_L", "impact"}, {"damage_L", {}}});
  }
}

}  // namespace
}  // namespace Vorlan::Engine
