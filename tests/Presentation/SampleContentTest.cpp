/*
 * Rebuilds the asset addresses that the sample master data, the fixed effect and sound tables and
 * the story scripts lead to, and checks that the content can provide them. Most tests hand their
 * addresses to Expect, which only locates them; the tests of maps, guided battles and built-in
 * pictures load the asset itself and look at the result. Missing addresses are reported with
 * EXPECT, so one run can list many of them, while ASSERT guards the places where a missing result
 * would be dereferenced. GoogleTest builds a new fixture for each test, so the record of addresses
 * already checked starts empty every time.
 */
#include <filesystem>
#include <sstream>

#include "App/Sound/SoundIds.h"
#include "Domain/InGame/Model/Combat/Heal.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/UseCase/Affect/Heals.h"
#include "Domain/Map/Model/MapInformation.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"
#include "Presentation/InGame/View/Tutorial/TutorialLocks.h"
#include "Support/Files/SourceFiles.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"
#include "sandbox/Tables/GameData.h"

namespace Vorlan::Testing {
namespace {

using Sandbox::GameData;
using Sandbox::Row;

/// Every address that the game forms from the sample data, or from its own fixed tables, must be in the packed content: a missing
/// one shows as a silent battle, a grey box or a unit that never attacks.
class SampleContent : public EngineTest {
 protected:
  // Mounting in the constructor makes the content available before a test body runs, so no test
  // has to do it first.
  SampleContent() { MountPackedContent(); }

  // Checks one address, the first time that this test asks for it. When several rows name the same
  // missing asset, it is reported once, with the `from` of the first of them.
  void Expect(const std::string& address, std::string_view from) {
    if (!checked_.insert(address).second) return;
    EXPECT_FALSE(Engine::ContentSystem::Current().Locate(address).empty()) << address << ", named by " << from;
  }
  /// One of several addresses, where the sample data does not say which.
  void ExpectAny(const std::vector<std::string>& addresses, std::string_view from) {
    // These addresses bypass checked_, so a repeated group is looked up and reported again. The
    // list must not be empty: any_of would be false for it, and the failure message reads its
    // first element.
    const auto exists = [](const std::string& address) { return !Engine::ContentSystem::Current().Locate(address).empty(); };
    EXPECT_TRUE(std::ranges::any_of(addresses, exists)) << addresses.front() << " or its kin, named by " << from;
  }
  // An empty path means that no sound is named, and passes. A caller that puts a folder in front
  // of the name loses this exemption, because its path is never empty.
  void ExpectSound(const std::string& path, std::string_view from) {
    if (!path.empty()) Expect("Sounds/" + path, from);
  }
  // The effect and its sound are judged apart: either may be empty without excusing the other.
  void ExpectEffect(const Domain::InGame::Model::VfxNames& names, std::string_view from) {
    if (!names.EffectName.empty()) Expect("Prefabs/Effects/" + names.EffectName, from);
    ExpectSound(names.SeName, from);
  }

  /// Calls `check` with each row of the master data that has `column`.
  static void EachRow(std::string_view column, const std::function<void(const Row&)>& check) {
    // All tables are searched, not one, so rows of unrelated tables arrive together when they
    // share a column name. A check that depends on the kind of row has to tell it by the row's
    // other columns.
    for (const auto& [name, table] : GameData::Sample().master) {
      for (const Row& row : table) {
        if (row.Contains(column)) check(row);
      }
    }
  }

  // Addresses already seen by this test. The test of map information fills it directly and also
  // uses its size as the number of distinct maps.
  std::set<std::string> checked_;
};

TEST_F(SampleContent, EveryEffectOfTheBattleHasItsPictureEffectAndSound) {
  namespace Vfx = Domain::InGame::Model::ConstantEffectVfxs;
  // Generic because the tables may differ in type; each value only has to offer IconPath,
  // InEffectVfxNames and ActivationVfxNames. An empty icon path is passed over, as empty effect
  // and sound names are.
  const auto check = [&](const auto& table, std::string_view from) {
    for (const auto& [kind, names] : table) {
      if (!names.IconPath.empty()) Expect("Sprites/EffectIcon/" + names.IconPath, from);
      ExpectEffect(names.InEffectVfxNames, from);
      ExpectEffect(names.ActivationVfxNames, from);
    }
  };
  check(Vfx::BuffDebuffDict(), "buffs");
  check(Vfx::StatusUpDownDict(), "status changes");
  check(Vfx::EnchantAttackEffectDict(), "on-attack effects");
  check(Vfx::CriticalTargetingEffectDict(), "on-critical effects");
  check(Vfx::DisorderDict(), "ailments");
  check(Vfx::DamageSkillEffectDict(), "damage effects");
  ExpectEffect(Domain::InGame::Model::HealResult::HealVfxNames(), "a heal");
  ExpectEffect(Domain::InGame::UseCase::AffectHpAbsorption::HpAbsorptionHealVfxNames(), "a heal by absorption");
  // These names are written out here, so a renamed effect has to be changed in this list too.
  for (const char* effect :
       {"Effect/eff_common_UnitKillEffect_1", "Effect/eff_common_EnemyKillEffect_1", "AllyPosition/eff_square_deployable_All"}) {
    Expect(fmt::format("Prefabs/Effects/{}", effect), "the battle field");
  }
  // Each attribute stands for four addresses, twenty in all. "Pow" gives
  // eff_square_deployable_Pow, eff_square_Element_Match_Pow, Square_Pow_On_1 and Square_Pow_Off_1.
  for (const char* attribute : {"Pow", "Tec", "Spd", "Int", "Vit"}) {
    Expect(fmt::format("Prefabs/Effects/AllyPosition/eff_square_deployable_{}", attribute), "placement points");
    Expect(fmt::format("Prefabs/Effects/AllyPosition/eff_square_Element_Match_{}", attribute), "placement points");
    for (const char* state : {"On", "Off"})
      Expect(fmt::format("Sprites/02_UI/001_Ingame/Square_{}_{}_1", attribute, state), "placement points");
  }
}

TEST_F(SampleContent, EveryMapOfAQuestToldItsDefenceLinesAndAttributes) {
  using Domain::InGame::Model::UnitAttribute;
  EachRow("MapResource", [&](const Row& quest) {
    const std::string address = "DataAssets/MapInformation/" + quest.Text("MapResource");
    // Goes to checked_ directly instead of through Expect, because the map must be loaded and not
    // just located. Quests that share a map load it once.
    if (!checked_.insert(address).second) return;
    const auto load = Engine::ContentSystem::Current().Load<Domain::Map::Model::MapInformation>(address);
    // The result is read only after a frame has run, which gives the load its chance to finish.
    Step();
    // Inside the lambda a failed ASSERT leaves only this call: the remaining quests are still
    // checked, and the null result is not dereferenced below.
    ASSERT_TRUE(load.Result()) << address;
    EXPECT_GE(load.Result()->DefenseLineCount, 1) << address;
    EXPECT_FALSE(load.Result()->UnitAttributes.empty()) << address;
    for (const UnitAttribute attribute : load.Result()->UnitAttributes) {
      // None is refused as well as anything beyond Body, so a place without an attribute fails
      // like an unknown number does.
      EXPECT_TRUE(attribute > UnitAttribute::None && attribute <= UnitAttribute::Body) << address;
    }
  });
  // Without this the test would pass if no row had a MapResource. Addresses are counted before
  // they load, so a map that failed to load counts too.
  EXPECT_GE(checked_.size(), 5u) << "at least five maps";
}

// The second guided battle's lesson tells the player to match the icons of hero and place, and each guided battle then points its
// hero at one place: that place bears the hero's attribute.
TEST_F(SampleContent, EachGuidedBattlePointsItsHeroAtAPlaceOfItsOwnAttribute) {
  using Domain::InGame::Model::UnitAttribute;
  // Pairs of a quest's id and the object name of the place that its lesson points at.
  const std::pair<int, std::string_view> lessons[] = {{1, "MeleePosition_C"}, {2, "ShooterPos"}, {3, "MeleePosition_C"}};
  for (const auto& [questId, place] : lessons) {
    SCOPED_TRACE(fmt::format("quest 1-{} at {}", questId, place));
    const Row& quest = GameData::Sample()["MainQuests"].Get({{"QuestId", questId}});
    const auto heroId = Presentation::InGame::View::TutorialUnitIconLock::FreeUnitId(questId);
    ASSERT_TRUE(heroId);
    // The table's number is cast straight to the enum, so the numbering of the Attribute column
    // and of UnitAttribute must agree.
    const auto attribute = static_cast<UnitAttribute>(GameData::Sample()["Units"].Get({{"UnitId", *heroId}}).Number("Attribute"));
    const auto load = Engine::ContentSystem::Current().Load<Engine::Template>("Prefabs/Map/" + quest.Text("MapResource"));
    Step();
    ASSERT_TRUE(load.Result());
    Engine::SceneObject& map = load.Result()->Instantiate(Testing::AtRoot());
    const Presentation::InGame::View::AllyPositionBase* pointed = nullptr;
    // Inactive places are included, so one that the template keeps hidden at first is found too.
    // The search starts at this map's own root, and if two places bore the name the last would be
    // taken.
    for (const auto* point :
         map.GetComponentsInChildren<Presentation::InGame::View::AllyPositionBase>(Engine::Inactive::Include)) {
      if (point->Object().Name() == place) pointed = point;
    }
    ASSERT_TRUE(pointed);
    EXPECT_TRUE(pointed->IsUnitAttribute(attribute));
    // Removes this lesson's map before the next one is built, so that the maps do not pile up in
    // the scene.
    map.DestroyNow();
  }
}

TEST_F(SampleContent, EveryPieceOfMusicAndSoundEffectIsThere) {
  for (const App::Sound::Bgm id : EnumValues<App::Sound::Bgm>())
    ExpectSound(App::Sound::SoundBgmMap::GetFilePath(id), "the music table");
  for (const App::Sound::Se id : EnumValues<App::Sound::Se>())
    ExpectSound(App::Sound::SoundSeMap::GetFilePath(id), "the sound table");
  // The column holds the bare name, so the folder is added here; the two tables above already give
  // paths below "Sounds/".
  EachRow("Bgm", [&](const Row& quest) { ExpectSound("Bgm/" + quest.Text("Bgm"), "a quest"); });
}

TEST_F(SampleContent, EverySoundAndFigureThatAStoryNamesIsThere) {
  // Reads the stories from the source tree, not from the mounted content, and only those directly
  // in this folder.
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("content/Stories"))) {
    if (entry.path().extension() != ".txt") continue;
    std::istringstream lines(ReadSourceFile(std::filesystem::path("content/Stories") / entry.path().filename()));
    for (std::string line; std::getline(lines, line);) {
      const std::string from = "story " + entry.path().filename().string();
      // The offsets 5 and 4 are the lengths of "@Bgm " and "@Se ". Everything after them is the
      // key, so a trailing blank would become part of it.
      if (line.starts_with("@Bgm ")) ExpectSound(App::Sound::SoundBgmMap::GetFilePath(line.substr(5)), from);
      if (line.starts_with("@Se ")) ExpectSound(App::Sound::SoundSeMap::GetFilePath(line.substr(4)), from);
      if (line.starts_with("@Chara ")) {
        // The address is the second word after the command. In "@Chara hero Some/Path left" the
        // search from 7 finds the blank at 11, so the address starts at 12 and ends before the
        // blank at 21, nine characters long. When it is the last word, find gives npos and substr
        // stops at the end of the line.
        const std::size_t address = line.find(' ', 7) + 1;
        Expect(line.substr(address, line.find(' ', address) - address), from);
      }
    }
  }
}

TEST_F(SampleContent, EveryMapHeroEnemyAndAttackOfTheSampleDataIsThere) {
  EachRow("MapResource", [&](const Row& quest) {
    const std::string map = quest.Text("MapResource");
    // The last entry ends in a file name prefix, not a slash: a map "m1" gives quest_m1 in the
    // folder 005_Quest.
    for (const char* folder : {"Prefabs/Map/", "Sprites/Map/", "DataAssets/MapInformation/", "Sprites/02_UI/005_Quest/quest_"}) {
      Expect(folder + map, "a quest");
    }
  });
  EachRow("AttackVfxName", [&](const Row& attack) {
    Expect("Prefabs/Effects/" + attack.Text("AttackVfxName"), "an attack");
    ExpectSound(attack.Text("AttackSeName"), "an attack");
  });
  EachRow("QuestGimmickVfxName", [&](const Row& gimmick) {
    Expect("Prefabs/StageGimmick/StageGimmick_" + gimmick.Text("QuestGimmickVfxName"), "a stage gimmick");
  });
  // Many tables have an ImageName, so the other columns of the row decide its folder. The
  // conditions are independent, so a row can be checked in several folders, and one that meets
  // none is passed over here.
  EachRow("ImageName", [&](const Row& row) {
    const std::string image = row.Text("ImageName");
    if (row.Contains("ItemType") || row.Contains("GadgetId") || row.Contains("GadgetSubSkillId") || row.Contains("EmblemId") ||
        row.Contains("GadgetSubSkillBoxId") || row.Contains("GachaTicketId") || row.Contains("StaminaRecoveryItemId") ||
        row.Contains("UnitLevelItemId") || row.Contains("UnitClassLevelItemId") || row.Contains("UnitSkillLevelItemId")) {
      Expect("Sprites/06_item/02_Item/" + image, "an item");
    }
    // Both columns are required, so a row that merely refers to a class by ClassId is not taken
    // for one.
    if (row.Contains("ClassId") && row.Contains("UnitType")) Expect("Sprites/06_item/03_ClassIcon/" + image, "a class");
    if (row.Contains("SeriesId") && row.Contains("BroadcastPeriod"))
      Expect("Sprites/02_UI/003_Unit/SeriesLogo/" + image, "a series");
    if (row.Contains("QuestGimmickId")) Expect("Sprites/StageGimmick/StageGimmick_" + image, "a stage gimmick");
  });
  EachRow("CrestImageName", [&](const Row& group) {
    // Each crest needs two pictures, the plain one and the one ending in "_Grow".
    for (const char* grown : {"", "_Grow"}) {
      Expect("Sprites/02_UI/003_Unit/SeriesCrest/" + group.Text("CrestImageName") + grown, "a group of heroes");
    }
  });
  for (const Row& hero : GameData::Sample()["Units"]) {
    // Assets are named by ResourceId, not UnitId; heroes that share one share their pictures.
    const std::string id = std::to_string(hero.Number("ResourceId"));
    for (const char* picture :
         {"UnitIcon/Unit_", "UnitMainView/Unit_MainView_", "UnitFullView/Unit_FullView_", "UnitGachaResult/Unit_GachaResult_"}) {
      Expect(fmt::format("Sprites/01_character/Strond/{}{}", picture, id), "a hero");
    }
    Expect(fmt::format("Prefabs/Unit/Projectile/AllyProjectile_{}", id), "a hero");
    std::vector<std::string> views;
    // The folder depends on the kind of hero, which is not read from the row, so a view in any one
    // of the five is enough.
    for (const char* type : {"Melee", "Shooter", "Charger", "Healer", "Tank"}) {
      views.push_back(fmt::format("Prefabs/Unit/Skeleton/InGame/Ally/{0}/InGameAllyUnit_{1}", type, id));
    }
    ExpectAny(views, "a hero");
    // The id is both folder and file prefix: 7 gives SpecialSkills/Cinematics/7/7_SpecialSkill.
    Expect(fmt::format("SpecialSkills/Cinematics/{0}/{0}_SpecialSkill", id), "a hero");
    Expect(fmt::format("SpecialSkills/Cinematics/{0}/{0}_SpecialSkill_Cutin", id), "a hero");
  }
  for (const Row& enemy : GameData::Sample()["UnitEnemies"]) {
    const std::string id = std::to_string(enemy.Number("ResourceId"));
    Expect("Sprites/01_character/Enemy/EnemySummaryIcon/Unit_Enemy_Ingame_" + id, "an enemy");
    Expect("Sprites/01_character/Enemy/EnemyIcon/Unit_Enemy_" + id, "an enemy");
    Expect("Prefabs/Unit/Projectile/EnemyProjectile_" + id, "an enemy");
    // An enemy may be a fort, which lies outside the skeleton folders. Its address comes first, so
    // it is the one that a failure prints even when another kind was meant.
    std::vector<std::string> views{"Prefabs/Fort/InGame/InGameFortUnit_" + id};
    for (const char* kind : {"Melee", "Shooter", "Air", "Boss"}) {
      views.push_back(fmt::format("Prefabs/Unit/Skeleton/InGame/Enemy/{}/InGameEnemyUnit_{}", kind, id));
    }
    ExpectAny(views, "an enemy");
  }
}

TEST_F(SampleContent, EveryPictureOfTheMenusIsThere) {
  const GameData& data = GameData::Sample();
  // Unlike EachRow this reads a single named table, so the shared column ImageName can lead to a
  // different folder for each. The table's name is also what a failure reports.
  const auto each = [&](std::string_view table, std::string_view column, const std::string& folder) {
    for (const Row& row : data[table]) Expect(folder + row.Text(column), table);
  };
  each("HomeBanners", "ImageName", "Sprites/02_UI/016_Home/HomeBanner/");
  each("CampaignBanners", "ImageName", "Sprites/02_UI/016_Home/Campaign/");
  each("ShopLineups", "ImageName", "Sprites/02_UI/002_Shop/");
  each("Calendar", "BannerImageName", "Sprites/02_UI/025_EventCalendar/");
  // An event's banner is its genre on the quest menu, and its footer the face of the quest button.
  each("EventLineups", "BannerImageName", "Sprites/02_UI/005_Quest/");
  each("EventLineups", "FooterImageName", "Sprites/02_UI/005_Quest/");
  each("EventLineups", "LogoImageName", "Sprites/02_UI/018_Event/");
  EachRow("BannerImage",
          [&](const Row& chapter) { Expect("Sprites/02_UI/005_Quest/" + chapter.Text("BannerImage"), "a chapter"); });
  for (const char* name : {"quest_bnr_main", "quest_bnr_reinforce", "quest_bnr_scn", "quest_bnr_main_scn", "quest_bnr_event_scn",
                           "quest_header_main_scn", "quest_header_event_scn"}) {
    Expect(fmt::format("Sprites/02_UI/005_Quest/{}", name), "the quest menu");
  }
  Expect("Sprites/06_item/02_Item/skip_ticket", "the quest skip");
  for (const char* name : {"player_exp_icon", "unit_exp_icon"}) {
    Expect(fmt::format("Sprites/06_item/02_Item/{}", name), "an experience reward");
  }
  for (const Row& sheet : data["LoginBonuses"]) {
    // One background number demands all three pictures, whichever kind of login bonus the sheet
    // is.
    const Sandbox::Int background = sheet.Number("BackGroundId");
    Expect(fmt::format("Sprites/02_UI/014_LoginBonus/login_bonus_bg_{}", background), "a login bonus");
    Expect(fmt::format("Sprites/02_UI/014_LoginBonus/special_login_bonus_bg_{}", background), "a login bonus");
    Expect(fmt::format("Sprites/02_UI/014_LoginBonus/special_login_bonus_logo_{}", background), "a login bonus");
  }
  for (const Row& first : data["FirstSelectUnits"]) {
    // The row gives only a UnitId while the picture is named by ResourceId, so the hero is looked
    // up in Units first. The ASSERT keeps the end iterator from being dereferenced.
    const auto hero =
        std::ranges::find_if(data["Units"], [&](const Row& unit) { return unit.Number("UnitId") == first.Number("UnitId"); });
    ASSERT_NE(hero, data["Units"].end()) << first.Text("UnitId");
    Expect(fmt::format("Sprites/01_character/Strond/VorlanSelectBnr/vorlan_select_bnr_{}", hero->Number("ResourceId")),
           "a first hero");
  }
}

/// The pictures that the app reads from its own resources, because they show before anything is downloaded or in its place.
TEST_F(SampleContent, EveryBuiltInPictureIsThere) {
  const GameData& data = GameData::Sample();
  // Loads through Engine::Resources instead of locating in the content system, so a picture that
  // exists only in the packed content does not satisfy it by way of Locate. It keeps no record of
  // what it has checked.
  const auto builtIn = [](const std::string& address, std::string_view from) {
    EXPECT_TRUE(Engine::Resources::Load<Engine::Sprite>(address)) << address << ", named by " << from;
  };
  for (const Row& pass : data["UsefulPasses"]) builtIn("Sprites/UsefulPass/PassImage/" + pass.Text("ImageName"), "a useful pass");
  for (const Row& effect : data["UsefulPassEffects"])
    builtIn("Sprites/UsefulPass/EffectIcon/" + effect.Text("ImageName"), "a useful pass's effect");
  // The tips are numbered from 1 to 5 without gaps; a sixth would need the bound raised.
  for (int tip = 1; tip <= 5; ++tip)
    builtIn(fmt::format("Sprites/LoadingTips/loading_tips_default_{}", tip), "the connecting screen");
}

}  // namespace
}  // namespace Vorlan::Testing
