/*
 * Spends items on heroes and gadgets and compares what the account holds before and after. Static
 * helpers build the request rows, and the reading helpers fetch the user anew and search its lists
 * by id. Accepted requests are judged by the level gained and the items gone, refused ones by
 * their code and one snapshot of the whole user. Many expected numbers rest on the amounts in the
 * starting account, so a change to the sample data shifts them.
 */
#include "Data/Api/Response/ReinforceResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;
using Envelope = JsonResponseBase;

Int Id(std::string_view name) { return GameData::Sample().Code(name); }

class Reinforce : public ApiFixture {
 protected:
  // Always names Akari; a case for another hero overrides UnitId with With. The items travel as
  // JSON text inside a field, and the doubled braces are fmt's escape: (2, 3) gives
  // {"Items":[{"ItemId":2,"Amount":3}]}.
  static Row LevelItems(Int id, Int amount) {
    return {{"UnitId", Id("Akari")}, {"UnitLevelItems", fmt::format(R"({{"Items":[{{"ItemId":{},"Amount":{}}}]}})", id, amount)}};
  }
  // Takes the inside of the array, so a caller can pass one object or several joined by commas.
  static Row Mix(Int rarity, const std::string& items) {
    return {{"Rarity", rarity}, {"UseItems", fmt::format(R"({{"Items":[{}]}})", items)}};
  }
  Json::Value Hero(std::string_view name) {
    const Json::Value user = User();
    for (const Json::Value& hero : user["Units"].AsArray())
      if (hero["UnitId"].AsInt() == Id(name)) return hero;
    // A hero that the account lacks gives a default value and no failure here.
    return {};
  }
  // The last argument names the column to read, which lets the same search return a gadget's slot
  // instead of an amount. No row and an amount of 0 look alike.
  Int Held(const char* store, const char* idColumn, Int id, const char* amount = "Amount") {
    const Json::Value user = User();
    for (const Json::Value& row : user[store].AsArray())
      if (row[idColumn].AsInt() == id) return row[amount].AsInt();
    return 0;
  }
  Int Coin() { return User()["Coin"]["Coin"].AsInt(); }
};

TEST_F(Reinforce, EachStepTakesItsMaterials) {
  const Json::Value grown = Answer<LevelUpApiResponse>("Unit/LevelUp", LevelItems(2, 3))["Result"]["Units"].AsArray().at(0);
  EXPECT_EQ(grown["BeforeLevel"].AsInt(), 34);
  EXPECT_GT(grown["AfterLevel"].AsInt(), 34);
  EXPECT_EQ(Held("UnitLevelItems", "UnitLevelItemId", 2), 37);

  // Read after the level-up, so that only the skill step can explain the drop in coins and books.
  const Int coin = Coin();
  const Int books = Held("UnitSkillLevelItems", "UnitSkillLevelItemId", 1);
  Answer<Envelope>("Unit/SkillLevelUp", {{"UnitId", Id("Akari")}, {"SkillLevel", 4}, {"SkillSlotNum", 2}});
  // Slot 2 of the request is the first passive skill in the record.
  EXPECT_EQ(Hero("Akari")["PassiveSkillLevel1"].AsInt(), 4);
  EXPECT_LT(Held("UnitSkillLevelItems", "UnitSkillLevelItemId", 1), books);
  EXPECT_LT(Coin(), coin);

  Answer<Envelope>("Unit/ClassLevelUp", {{"UnitId", Id("Akari")}, {"ClassLevel", 4}});
  EXPECT_EQ(Hero("Akari")["ClassLevel"].AsInt(), 4);
}

TEST_F(Reinforce, MixingTradesTenForOne) {
  const Json::Value drawn = Answer<SubSkillMixApiResponse>(
      "GadgetSubSkill/GachaRoll", Mix(1, R"({"GadgetSubSkillId":1,"Amount":8},{"GadgetSubSkillId":2,"Amount":2})"));
  ASSERT_EQ(drawn["Result"]["AddGadgetSubSkills"].AsArray().size(), 1U);
  // The draw is random, so the three stocks are added up: 35 before, less 10 mixed, leaves 25, or
  // 26 when the drawn sub-skill is itself one of the three.
  EXPECT_EQ(Held("GadgetSubSkills", "GadgetSubSkillId", 1) + Held("GadgetSubSkills", "GadgetSubSkillId", 2) +
                Held("GadgetSubSkills", "GadgetSubSkillId", 3),
            14 + 12 + 9 - 10 + (drawn["Result"]["AddGadgetSubSkills"].AsArray().at(0)["GadgetSubSkillId"].AsInt() <= 3 ? 1 : 0));
}

TEST_F(Reinforce, RefusesWhatTheScreensWouldNotSend) {
  const Row skill{{"UnitId", Id("Akari")}, {"SkillLevel", 4}, {"SkillSlotNum", 1}};
  const Row subSkill{{"GadgetId", Id("Whistle")}, {"GadgetSubSkillId", 1}, {"SkillSlotNum", 1}};
  // Akari goes to class 4 in the first test; 3 and 7, on either side of it, are refused here.
  // Mixing fails with 9 pieces, and also with 20, which is more than the account holds of any one
  // of the three.
  const std::pair<std::string, Row> cases[] = {
      {"Unit/LevelUp", LevelItems(1, 61)},
      {"Unit/LevelUp", LevelItems(1, 0)},
      {"Unit/LevelUp", LevelItems(9, 1)},
      {"Unit/LevelUp", LevelItems(3, 1).With({{"UnitId", Id("Guren")}})},
      {"Unit/SkillLevelUp", skill.With({{"SkillLevel", 5}})},
      {"Unit/SkillLevelUp", skill.With({{"SkillSlotNum", 4}})},
      {"Unit/SkillLevelUp", skill.With({{"SkillLevel", 7}, {"UnitId", Id("Nagi")}})},
      {"Unit/ClassLevelUp", {{"UnitId", Id("Akari")}, {"ClassLevel", 3}}},
      {"Unit/ClassLevelUp", {{"UnitId", Id("Akari")}, {"ClassLevel", 7}}},
      {"Gadget/EquipGadgetSubSkill", subSkill.With({{"SkillSlotNum", 3}})},
      {"Gadget/EquipGadgetSubSkill", subSkill.With({{"GadgetSubSkillId", 10}})},
      {"Gadget/EquipGadgetSubSkill", subSkill.With({{"GadgetId", Id("Charm")}})},
      {"GadgetSubSkill/GachaRoll", Mix(1, R"({"GadgetSubSkillId":1,"Amount":9})")},
      {"GadgetSubSkill/GachaRoll", Mix(1, R"({"GadgetSubSkillId":4,"Amount":10})")},
      {"GadgetSubSkill/GachaRoll", Mix(1, R"({"GadgetSubSkillId":1,"Amount":20})")},
  };
  // One snapshot of the whole user also catches a refusal that has already taken some of the
  // materials.
  const Json::Value before = User();
  for (const auto& [path, fields] : cases) EXPECT_EQ(CodeOf(path, fields), Code::ParamIllegal) << path << Json::Write(fields);
  EXPECT_EQ(User(), before);
}

TEST_F(Reinforce, ASubSkillGoesIntoAnOpenSlot) {
  Answer<Envelope>("Gadget/EquipGadgetSubSkill", {{"GadgetId", Id("Whistle")}, {"GadgetSubSkillId", 4}, {"SkillSlotNum", 1}});
  EXPECT_EQ(Held("Gadgets", "GadgetId", Id("Whistle"), "GadgetSubSkillId1"), 4);
}

}  // namespace
}  // namespace Vorlan::Sandbox
