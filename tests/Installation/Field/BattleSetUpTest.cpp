#include "App/SceneManager/ISceneSystem.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Content/Catalog.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Assets.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/Service/BattleCast.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/View/AreaOfEffect.h"
#include "Presentation/InGame/View/CastAhead.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Support/Battle/BattleSceneTest.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/BusyRasterisers.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

class BattleSetUpTest : public BattleSceneTest {
 protected:
  /// A scene to come from, as the set-up's curtain plays only after another.
  Engine::Assets::Overlay before_{
      [](std::string_view path) { return path == "Scenes/Splash.xml" ? std::optional<std::string>("<Scene/>") : std::nullopt; }};
};

/// From another scene the curtain closes, and opens again on the set-up: the battle's loads begin only once it has opened and the
/// set-up scene is fully shown, and the battle follows them.
TEST_F(BattleSetUpTest, TheBattleLoadsOnceTheCurtainHasOpenedOnItsSetUp) {
  auto& scenes = Get<App::SceneManager::ISceneSystem>();
  scenes.LoadScene(App::Scene::Splash);
  ASSERT_TRUE(robot_.StepUntil([&] { return IsIn("Splash") && !scenes.IsLoading(); }));
  Load(MainQuest(1, 1));
  bool isCountedUnderTheCurtain = false;
  ASSERT_TRUE(robot_.StepUntil(
      [&] {
        if (IsIn("InGameSetup") && scenes.IsLoading() && !Sight::FindAll("InGameSetupConnecting").empty())
          isCountedUnderTheCurtain = true;
        return IsIn("InGame");
      },
      60));
  EXPECT_FALSE(isCountedUnderTheCurtain) << "the set-up began its loads while the curtain still opened on it";
}

/// A battle of the sample quests, with the budget of what it makes of its cast ahead as it loads given or left as it is.
class CastAheadTest : public BattleSceneTest {
 protected:
  const Presentation::InGame::View::CastAhead* Play(std::optional<std::size_t> mostBytes, int quest = 1) {
    using namespace Domain::InGame::Model;
    host_.Show();  // The window, with the cache that the pixels are made in.
    Load(MainQuest(1, quest));
    if (!robot_.StepUntil([] { return IsIn("InGameSetup"); })) return nullptr;
    if (mostBytes) InBattle<Presentation::InGame::Service::BattleCast>().mostHeldBytes = *mostBytes;
    if (!robot_.StepUntil([] { return IsIn("InGame") && IsPlay(InBattle<IReadOnlyInGameModeStatus>().Mode().Value()); }))
      return nullptr;
    heroes_ = InBattle<IDeck>().DeckUnits().size();
    const auto found = Engine::Stage::Current().FindComponents<Presentation::InGame::View::CastAhead>();
    return found.size() == 1 ? found.front() : nullptr;
  }

  /// Whether a copy of `figure`, standing where the battle makes its figures ahead, in the first moment of its first animation,
  /// begins the pixels of any of its pictures: none when the battle holds them still. The threads that make pixels are kept
  /// busy meanwhile, so that what is begun is still being made when it is looked at.
  static bool BeginsPixels(const Engine::Template& figure) {
    Engine::RasterJobs::WaitUntilIdle();
    const auto aside = Engine::SceneObject::CreateDormant("Aside");
    aside->SetActive(false);
    bool begun = false;
    {
      const BusyRasterisers busy;
      const Vector3 at = InBattle<Presentation::InGame::View::Map>().GetAllyPositions().front()->View().Position();
      Engine::SceneObject& copy = figure.Instantiate({.parent = aside.get(), .position = at});
      const Engine::Skeleton::PosedAt first(0);
      for (Engine::Renderer* renderer : copy.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
        renderer->Prefetch(&Engine::Stage::Current());
      begun = Testing::Pictures::IsMakingAny();
    }
    Engine::RasterJobs::WaitUntilIdle();
    return begun;
  }

  /// Whether a boss's mark, standing where the battle makes its figures ahead, begins the pixels of its circle at `radius`.
  bool BeginsMark(const std::string& path, float radius) {
    Engine::TemplatePtr source;
    Lifetime loading;
    Start(loading, InBattle<Presentation::InGame::Service::IResourceLoader>().LoadPrefabAsync(
                       path, [&source](const Engine::TemplatePtr& loaded) { source = loaded; }));
    if (!robot_.StepUntil([&source] { return source != nullptr; }, 10)) {
      ADD_FAILURE() << "There is no mark at " << path << ".";
      return true;
    }
    Engine::RasterJobs::WaitUntilIdle();
    const auto aside = Engine::SceneObject::CreateDormant("Aside");
    aside->SetActive(false);
    const BusyRasterisers busy;
    const Vector3 at = InBattle<Presentation::InGame::View::Map>().GetAllyPositions().front()->View().Position();
    Engine::SceneObject& copy = source->Instantiate({.parent = aside.get(), .position = at});
    copy.Require<Presentation::InGame::View::AreaOfEffect>().PrefetchCircle(radius, &Engine::Stage::Current());
    return Testing::Pictures::IsMakingAny();
  }

  std::size_t heroes_ = 0;
};

TEST_F(CastAheadTest, TheWholeCastOfASampleBattleIsHeldWithinTheBudget) {
  const auto* cast = Play(std::nullopt);
  ASSERT_TRUE(cast);
  EXPECT_GT(cast->Figures(), heroes_);
  EXPECT_EQ(cast->FiguresHeld(), cast->Figures());
  EXPECT_EQ(cast->LeftOutBytes(), 0);
  EXPECT_GT(cast->HeldBytes(), 0);
  EXPECT_LE(cast->HeldBytes(), Presentation::InGame::Service::BattleCast{}.mostHeldBytes);
}

// A cast that passes its budget is held up to it, from the first hero of the deck: the heroes' figures before the enemies', and
// nothing from the first that does not fit.
TEST_F(CastAheadTest, ACastPastItsBudgetIsHeldUpToItInTheOrderThatTheBattleNeedsIt) {
  constexpr std::size_t Budget = std::size_t{1} << 20;
  const auto* cast = Play(Budget);
  ASSERT_TRUE(cast);
  EXPECT_LE(cast->HeldBytes(), Budget);
  EXPECT_GT(cast->LeftOutBytes(), 0);
  EXPECT_GT(cast->FiguresHeld(), 0) << "the first hero's figure was left out";
  EXPECT_LT(cast->FiguresHeld(), heroes_) << "a budget smaller than the heroes' figures held more than they";
}

// A boss marks the ground before it strikes, with circles as large as its attacks: they are made as the battle loads, at those
// sizes, and held, however late the boss comes and strikes.
TEST_F(CastAheadTest, ABosssMarksAreMadeAtTheSizesOfItsAttacksAsTheBattleLoads) {
  ASSERT_TRUE(Play(std::nullopt, 10));
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();
  // The colossus's slam on a hero's ground, and its rage all around it, as its tree gives them.
  for (const auto& [path, radius] :
       {std::pair{"Prefabs/InGame/AreaOfEffect", 1.1F}, std::pair{"Prefabs/InGame/AreaOfEffectWide", 2.4F}}) {
    EXPECT_FALSE(BeginsMark(path, radius)) << "the battle did not hold the mark " << path << " at " << radius;
  }
}

// Once the battle is won it brings no hero or enemy more, and lets go of what it made ahead for them before the result makes its
// own pictures: a hero who was never placed, whose figure the battle held however long it lasted, is made anew if it is asked
// for after the win.
TEST_F(CastAheadTest, AWonBattleLetsGoOfThePicturesItMadeAheadOfItsCast) {
  ASSERT_TRUE(Play(std::nullopt));
  const Engine::TemplatePtr hero = InBattle<Presentation::InGame::Service::BattleCast>().heroes.front();
  ASSERT_TRUE(hero);
  // Longer than the idle rule gives pixels that no frame has taken.
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();
  EXPECT_FALSE(BeginsPixels(*hero)) << "the battle did not hold the figure that it made ahead";

  bool isWon = false;
  Lifetime watching;
  InBattle<Domain::InGame::Model::IJudgement>().OnVictory().Subscribe(watching, [&isWon] { isWon = true; });
  ASSERT_TRUE(robot_.StepUntil(
      [&isWon] {
        for (Domain::InGame::Model::IEnemyUnit* enemy :
             InBattle<Domain::InGame::Model::ISpawnedUnitList>().GetEnemyList().Items())
          if (enemy && !enemy->IsDead()) enemy->Kill();
        return isWon;
      },
      180));
  host_.Show();
  EXPECT_TRUE(BeginsPixels(*hero)) << "the won battle still holds what it made ahead";
}

// The set-up tries each of its loads once and lists what failed: a hero's figure and the icon of an effect of the heroes'
// skills, which what makes the cast ahead takes from it rather than asking for them again. Only that asks for the bonus of a
// hero on a point of its own attribute, whose failures are no failures of the set-up. Each failure is reported once, as it
// happens, and the battle goes on. A hero's cut-in that fails fails its movie too.
TEST_F(CastAheadTest, EachLoadIsTriedOnceAndTheSetUpListsOnlyItsOwnFailures) {
  struct Case {
    const char* address;
    bool isSetUps;
  };
  const std::vector<Case> cases = {
      {"Prefabs/Unit/Skeleton/InGame/Ally/Melee/InGameAllyUnit_1015001201", true},
      {"Sprites/EffectIcon/attack_up_effect_icon", true},
      {"Prefabs/Effects/Effect/place_attribute_attack_up_in_effect", false},
      {"Sprites/EffectIcon/place_attribute_hp_up_effect_icon", false},
  };
  // A catalogue that comes before the content's and places them in a bundle that is nowhere.
  std::string addresses;
  for (const Case& each : cases) addresses += fmt::format("{}\"{}\"", addresses.empty() ? "" : ",", each.address);
  addresses += R"(,"SpecialSkills/Cinematics/1015001201/1015001201_SpecialSkill_Cutin")";
  Engine::ContentSystem::Current().AddLocator(std::make_shared<const Engine::Catalog>(
      "Unreachable", "/",
      fmt::format(R"({{"format":1,"bundles":[{{"file":"nowhere.bundle","size":1,"needs":[],"labels":[],"addresses":[{}]}}]}})",
                  addresses)));
  AllowErrorLog();

  ASSERT_TRUE(Play(std::nullopt));
  const std::vector<std::string> errors = LoggedLines(Log::Level::Error);
  const auto list = std::ranges::find_if(
      errors, [](const std::string& line) { return line.find("SetUpLoad failed list") != std::string::npos; });
  ASSERT_NE(list, errors.end());
  // The content reports each load that fails.
  const std::vector<std::string> warnings = LoggedLines(Log::Level::Warning);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.address);
    const std::string_view address = each.address;
    EXPECT_EQ(list->find(address.substr(address.rfind('/') + 1)) != std::string::npos, each.isSetUps);
    const std::string load = fmt::format("Load {}:", address);
    EXPECT_EQ(std::ranges::count_if(warnings, [&](const std::string& line) { return line.find(load) != std::string::npos; }), 1)
        << "times asked for";
  }
  EXPECT_NE(list->find("1015001201_SpecialSkill_Cutin\n----------\nSpecialSkillCutinPrefab is null. ResourceId = 1015001201.\n "
                       "So the movie loading will be "
                       "interrupted.\n----------"),
            std::string::npos);
}

}  // namespace
}  // namespace Vorlan::Testing
