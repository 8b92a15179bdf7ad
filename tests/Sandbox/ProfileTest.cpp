/*
 * Sends profile edits and serial codes through the fixture and reads the account back to see what
 * was kept. Each edit starts from the card as the account holds it and overrides a few fields, so
 * a case differs from a valid request only in what it names. An accepted edit is checked in a
 * fresh read of the card, the refused ones by their code and a card that stays equal. The derived
 * fixtures change only the kind of account that the test starts with.
 */
#include "Data/Api/Response/AccountResponses.h"
#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

/// The card and serial codes of a veteran.
class CardRules : public ApiFixture {
 protected:
  explicit CardRules(Start start = Start::Veteran) : ApiFixture(start) {}
  Json::Value Card() { return Answer<UserProfileApiResponse>("Profile")["Result"]["ProfileInfo"]; }
  /// The card as it is, with some fields changed.
  Row Edit(const Row& changes) {
    // Read anew on each call, so an edit built after an accepted one carries that one's values
    // along.
    const Json::Value card = Card();
    Row fields{{"Name", card["Name"].AsString()},
               {"FavoriteUnitId", card["FavoriteUnitId"].AsInt()},
               {"ProfileUnitPlace", card["ProfileUnitPlace"].AsString()},
               {"HomeUnitPlace", card["HomeUnitPlace"].AsString()},
               {"EmblemId1", card["EmblemId1"].AsInt()},
               {"EmblemId2", card["EmblemId2"].AsInt()},
               {"PlayInfoTypes", card["PlayInfoTypes"].AsString()}};
    // The changes go in last so that they win over the values copied from the card.
    return fields.Update(changes);
  }
  // The ids stay text, since the tests put them straight back into place strings.
  std::vector<std::string> Heroes() { return Pieces(Card()["HomeUnitPlace"].AsString(), "_"); }
};

TEST_F(CardRules, AnEditIsKeptAndTheCardAnswered) {
  const auto heroes = Heroes();
  ASSERT_EQ(heroes.size(), 3U);
  // Home places a_b_c become 0_c_a here: the order differs from the home places, so a mix-up of
  // the two fields would show.
  const std::string places = fmt::format("0_{}_{}", heroes[2], heroes[0]);
  const Json::Value saved = Answer<UserProfileApiResponse>(
      "Profile/Update", Edit({{"Name", "新しい名前"}, {"ProfileUnitPlace", places}, {"EmblemId2", 2}, {"PlayInfoTypes", "1_3"}}));
  EXPECT_EQ(saved["Result"]["ProfileInfo"]["Name"].AsString(), "新しい名前");
  const Json::Value card = Card();
  EXPECT_EQ(card["ProfileUnitPlace"].AsString(), places);
  EXPECT_EQ(card["EmblemId2"].AsInt(), 2);
  EXPECT_EQ(card["PlayInfoTypes"].AsString(), "1_3");
  // Four statistics come back although PlayInfoTypes picks only types 1 and 3.
  EXPECT_EQ(card["PlayInfo"].AsArray().size(), 4U);
  EXPECT_EQ(User()["Profile"]["Name"].AsString(), "新しい名前") << "the game's own store follows";
}

/// The card of each kind of account that an account can start as.
class StartCard : public CardRules, public testing::WithParamInterface<Start> {
 protected:
  // The CardRules base is built before WithParamInterface, which works because GetParam() is
  // static and gtest sets the parameter before it builds the fixture.
  StartCard() : CardRules(GetParam()) {}
};

TEST_P(StartCard, CanBeKeptAsItIs) {
  // What an account starts wearing it owns, or the game could save no edit of its card.
  Answer<UserProfileApiResponse>("Profile/Update", Edit({{"Name", "新しい名前"}}));
}

// Each value becomes a test of its own; a new kind of account is covered only once it is added
// here.
INSTANTIATE_TEST_SUITE_P(EveryStart, StartCard,
                         testing::Values(Start::New, Start::Veteran, Start::Rookie, Start::Graduate, Start::Cadet,
                                         Start::Apprentice));

/// A new card shows the rank and the battles won, which each win counts.
class NewCard : public CardRules {
 protected:
  NewCard() : CardRules(Start::Graduate) {}
  Int Wins() {
    // The named value outlives the loop, which walks an array inside it.
    const Json::Value card = Card();
    for (const Json::Value& statistic : card["PlayInfo"].AsArray()) {
      if (statistic["PlayInfoType"].AsInt() == 4) return statistic["Value"].AsInt();
    }
    // ADD_FAILURE marks the test as failed but lets it run on, so a value still has to be
    // returned.
    ADD_FAILURE() << "no battles won on the card";
    return -1;
  }
};

TEST_F(NewCard, ShowsTheRankAndTheBattlesWonWhichEachWinCounts) {
  EXPECT_EQ(Card()["PlayInfoTypes"].AsString(), "1_4");
  const Int before = Wins();
  const Row sortie{{"ChapterId", 1}, {"EventId", 1}, {"QuestId", 1}, {"TeamId", 1}};
  // The start must come first: a result is accepted only while a battle is open.
  Answer<JsonResponseBase>("Quest/Main/BattleStart", sortie);
  Answer<WinBattleResultApiResponse>("Quest/Main/WinBattleResult",
                                     {{"BattleLog", R"({"Life":99,"RecordTime":70,"EnemyDefeatCount":9})"},
                                      {"MovieContinueCount", 0},
                                      {"DiamondContinueCount", 0}});
  EXPECT_EQ(Wins(), before + 1);
}

TEST_F(CardRules, AnEditThatTheGameCouldNotHaveMadeChangesNothing) {
  const auto heroes = Heroes();
  const std::string twice = fmt::format("{0}_{0}_0", heroes[0]);
  // Every row spoils an otherwise valid card, for example with a name of 14 characters, a hero
  // placed twice, two places instead of three, or one emblem worn in both slots.
  const Row refused[] = {
      {{"Name", ""}},
      {{"Name", "十三文字より長い名前ですよね"}},
      {{"FavoriteUnitId", 999999}},
      {{"HomeUnitPlace", "999999_0_0"}},
      {{"HomeUnitPlace", twice}},
      {{"ProfileUnitPlace", "0_0"}},
      {{"EmblemId1", 4}},
      {{"EmblemId1", 2}, {"EmblemId2", 2}},
      {{"PlayInfoTypes", "9"}},
  };
  const Json::Value before = Card();
  for (const Row& changes : refused) {
    // Because Edit reads the card again, a row wrongly accepted would leak into the rows after it,
    // so look at the first failure first.
    EXPECT_EQ(CodeOf("Profile/Update", Edit(changes)), Code::ParamIllegal) << Json::Write(Json::Value(changes));
  }
  EXPECT_EQ(Card(), before);
}

TEST_F(CardRules, ASerialCodeGivesItsRewardOnce) {
  // A code that gives nothing is still answered normally, so the outcome is in RewardResult: 1 for
  // a reward given, 3 for a code used before, 2 for the text with a leading space, which is not
  // trimmed.
  const auto redeem = [this](const std::string& code) {
    return Answer<SerialCodeApiResponse>("SerialCode/RewardItemForSerialCode", {{"SerialCode", code}})["Result"];
  };
  const auto diamonds = User()["Diamond"]["Diamond"].AsInt();
  EXPECT_EQ(redeem("VORLAN2027")["RewardResult"].AsInt(), 1);
  EXPECT_EQ(User()["Diamond"]["Diamond"].AsInt(), diamonds + 100);
  EXPECT_EQ(redeem("VORLAN2027")["RewardResult"].AsInt(), 3);
  EXPECT_EQ(redeem(" VORLAN2027")["RewardResult"].AsInt(), 2);
  EXPECT_EQ(User()["Diamond"]["Diamond"].AsInt(), diamonds + 100);
}

}  // namespace
}  // namespace Vorlan::Sandbox
