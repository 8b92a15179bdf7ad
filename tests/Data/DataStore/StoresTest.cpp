/*
 * Checks how the user's stores take in server data, and how the user's identity is kept on disk.
 * Stores() loads the starting rows, and Apply() sends an update through UserUpdateReflection,
 * where UpdateNames merges into the named stores and RefreshNames replaces their rows.
 * Subscriptions and held rows show whether a row was rewritten or exchanged. The identity tests
 * restart the game, so that what they read afterwards has to come from storage.
 */
#include "Core/Crypto/Crypto.h"
#include "Data/Api/UserUpdateReflection.h"
#include "Data/DataStore/LocalData/User.h"
#include "Data/DataStore/User/AccountStores.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Domain/User/Model/IUser.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/ServerFixture.h"

namespace Vorlan::Data::DataStore::User {
namespace {

using testing::ElementsAre;

class StoresTest : public Testing::ServerFixture {
 protected:
  void Apply(std::string_view update) { Get<Api::UserUpdateReflection>().Reflection(Json::Parse<Wire::UserUpdate>(update)); }
};

TEST_F(StoresTest, EveryFieldOfTheUserRecordHasItsStore) {
  std::vector<std::string_view> fields, tables;
  const Wire::User user;
  ForEachField(user, [&]<class Field>(std::string_view name, const Field&) {
    // Fields of type string are left out, as no store is expected for them. Each other field must
    // match the table name of exactly one store.
    if (!std::is_same_v<Field, std::string>) fields.push_back(name);
  });
  for (const auto* store : container_->ResolveAll<IUserReflectionData>()) tables.push_back(store->GetTableName());
  EXPECT_EQ(tables.size(), 60U);
  EXPECT_THAT(tables, testing::UnorderedElementsAreArray(fields));
}

TEST_F(StoresTest, AMergeRewritesRowsInPlaceAndARefreshReplacesThem) {
  Stores(R"({"Units":[{"UnitId":1,"Level":1,"CreatedAt":"2030-01-02 03:04:05"},{"UnitId":2}]})");
  // held refers to the row in the table itself, so a merge shows through it and through the
  // subscription on Level.
  const auto held = Get<Units>().GetData(1);
  std::vector<int> levels;
  held->Level.Subscribe(lifetime_, [&](int level) { levels.push_back(level); });

  // The name "Nothing" matches no store and is passed over. Unit 3 is added, unit 1 is rewritten
  // and unit 2 stays although the update omits it, which makes three rows. CreatedAt keeps its
  // first value.
  Apply(
      R"({"UpdateNames":["Nothing","Units"],"User":{"Units":[{"UnitId":3},{"UnitId":1,"Level":2,"CreatedAt":"x"}],"Coin":{"Coin":9}}})");
  EXPECT_EQ(Get<Units>().GetList().size(), 3U);
  EXPECT_EQ(held->CreatedAt, DateTime(2030, 1, 2, 3, 4, 5));
  // Coin is present in User but not listed in UpdateNames, so its store is left alone.
  EXPECT_EQ(Get<Coin>().CoinProperty.Value(), 0U);

  Stores(R"({"Units":[{"UnitId":1,"Level":5},{"UnitId":1,"Level":6}]})");
  // Subscribing reports the current level 1 at once, and the merge adds 2. The second load makes
  // new rows, so held hears nothing of 5 or 6. Both rows for unit 1 stay in the list, and the
  // look-up gives the first, with level 5.
  EXPECT_THAT(levels, ElementsAre(1, 2));
  EXPECT_EQ(Get<Units>().GetList().size(), 2U);
  EXPECT_EQ(Get<Units>().GetData(1)->Level.Value(), 5);
}

TEST_F(StoresTest, AListTakenBeforeARefreshKeepsItsRowsAndOneTakenBeforeAClearLosesThem) {
  Stores(R"({"Gadgets":[{"GadgetId":1}]})");
  // GetList() gives a view that shares the table's current rows and not a snapshot. A refresh
  // starts a new list and leaves this one as it was, whereas Clear() empties the current list for
  // everyone who holds it.
  const auto beforeMerge = Get<Gadgets>().GetList();
  Apply(R"({"UpdateNames":["Gadgets"],"User":{"Gadgets":[{"GadgetId":2}]}})");
  EXPECT_EQ(beforeMerge.size(), 2U) << "a merge extends the live list";

  Apply(R"({"RefreshNames":["Gadgets"],"User":{"Gadgets":[{"GadgetId":3}]}})");
  ASSERT_EQ(beforeMerge.size(), 2U);
  EXPECT_EQ(beforeMerge[1]->GadgetId, 2);
  const auto afterRefresh = Get<Gadgets>().GetList();
  ASSERT_EQ(afterRefresh.size(), 1U);
  EXPECT_EQ(afterRefresh.front()->GadgetId, 3);

  Get<Gadgets>().Clear();
  EXPECT_TRUE(afterRefresh.empty());
  EXPECT_EQ(beforeMerge.size(), 2U);
}

TEST_F(StoresTest, AnAbsentFieldEmptiesNothingButClearAllDoes) {
  Stores(R"({"Emblems":[{"EmblemId":4}],"DayExpBoost":{"BoostCount":2,"BoostGameDate":"2030-01-02"}})");
  // Both stores are named for a refresh, but the update has no data for them. Each logs that its
  // data has the wrong type and keeps its old content.
  Apply(R"({"RefreshNames":["Emblems","DayExpBoost"]})");
  Testing::ExpectErrorLog("渡されたデータがIEnumerable<IResponseEmblem>型ではありません");
  Testing::ExpectErrorLog("渡されたデータがIResponseExpBoost型ではありません");
  EXPECT_TRUE(Get<Emblems>().GetData(4));
  EXPECT_EQ(Get<ExpBoost>().BoostCount.Value(), 2);

  Get<Api::UserUpdateReflection>().ClearAll();
  EXPECT_FALSE(Get<Emblems>().GetData(4));
  EXPECT_EQ(Get<ExpBoost>().BoostGameDate.Value(), DateTime::Min());
}

TEST_F(StoresTest, ABadSlotStaysEmptyAndTheRestOfTheTeamIsRead) {
  // A slot is a unit id followed by three numbers: "1001_3_0_7_9" gives unit 1001 with 3, 0 and 7,
  // and the surplus 9 is dropped. Slot2 has too few parts and Slot3 has a letter, so both stay
  // empty. Slot12 lands at index 11, and the slots not sent still count towards the twelve.
  Stores(R"({"Teams":[{"TeamId":1,"Slot1":"1001_3_0_7_9","Slot2":"5_1","Slot3":"5_x_0_0","Slot12":"8_0_0_0"}]})");
  Testing::ExpectErrorLog("of team 1 cannot be read");
  const auto& slots = Get<Teams>().GetData(1)->Slots;
  ASSERT_EQ(slots.size(), 12U);
  EXPECT_EQ(slots[0], (Team::Slot{1001, {3, 0, 7}}));
  EXPECT_EQ(slots[1], Team::Slot());
  EXPECT_EQ(slots[2], Team::Slot());
  EXPECT_EQ(slots[11].UnitID, 8);
}

TEST_F(StoresTest, EventQuestsReadLikeTheOtherKinds) {
  // Condition2 is absent and reads as 0, which gives 1, 0, 1. The conditions come as booleans and
  // IsCompleted as the number 1, and both forms are accepted.
  Stores(R"({"EventQuestConditions":[{"EventId":7,"QuestId":2,"Condition1":true,"Condition3":true,"IsCompleted":1}]})");
  const auto row = Get<QuestStores>().Find(QuestStores::QuestType::CycleEvent)->Conditions.GetData(7, 2);
  ASSERT_TRUE(row);
  EXPECT_THAT(row->ClearMissions(), ElementsAre(1, 0, 1));
  EXPECT_TRUE(row->IsCompleted);
}

TEST_F(StoresTest, OnlyNewTutorialsAreAnnouncedByAMerge) {
  std::vector<int> added;
  // The subscription is made before the first load, so tutorial 1 is reported there. The merge
  // sends 1 again together with 2, and only 2 is reported.
  Get<Tutorials>().DataList().ObserveAdd().Subscribe(lifetime_,
                                                     [&](const auto& event) { added.push_back(event.value.TutorialId); });
  Stores(R"({"Tutorials":[{"TutorialId":1}]})");
  Apply(R"({"UpdateNames":["Tutorials"],"User":{"Tutorials":[{"TutorialId":1},{"TutorialId":2}]}})");
  EXPECT_THAT(added, ElementsAre(1, 2));
}

// A new installation's identity lasts from its first start: the server makes the account at the first request that carries it,
// and a start after an answer lost on its way back must find that account.
TEST_F(StoresTest, TheIdentityLastsFromTheFirstStartAndIsNeverStoredInTheClear) {
  using Domain::User::Model::IUser;
  const std::string drawn = Get<IUser>().UUID();
  EXPECT_EQ(Get<IUser>().UUIDHash(), Crypto::ToHex(Crypto::Md5(drawn + Config::Global::Current().GetCheckSalt())));
  // Writes can still be pending here, and the file is read directly below, so they have to finish
  // first.
  ASSERT_TRUE(Engine::Files::WaitForWrites());
  {
    // A second Preferences object reads the file itself, so that a value held only in the running
    // game's memory cannot satisfy the check.
    Engine::Preferences disk(dataFolder_.Path() / "preferences.json");
    const auto& cipher = Config::Global::Current().Settings().PreferencesCipher;
    ZqLibrary::Encyption::EncryptedPreferences enciphered(disk, {cipher.Key, cipher.Iv});
    EXPECT_EQ(LocalData::User(enciphered, settings_).UUID(), drawn) << "the disk did not hold the identity drawn";
  }
  Restart();
  EXPECT_EQ(Get<IUser>().UUID(), drawn);
  EXPECT_EQ(Get<IUser>().UserID(), "");

  Get<IUser>().Update("17", "plain-uuid", "plain-hash");
  // The user and the master version are saved by separate calls, and both are needed before the
  // restart.
  Get<IUser>().SaveUser();
  Get<IUser>().SetMasterVersion(3);
  Get<IUser>().SaveVersion();
  Restart();
  EXPECT_EQ(Get<IUser>().UUID(), "plain-uuid");
  EXPECT_EQ(Get<IUser>().MasterVersion(), 3);
  for (const auto& file : Engine::Files::List(dataFolder_.Path())) {
    // The pattern covers stored values and the names of the keys, so both halves of a preference
    // have to be enciphered.
    EXPECT_THAT(*Engine::Files::Read(file), testing::Not(testing::ContainsRegex("plain-|SAVE_KEY")));
  }

  // A deletion draws a new identity, which lasts from then on as a new installation's does.
  Get<IUser>().DeleteUser();
  const std::string redrawn = Get<IUser>().UUID();
  EXPECT_NE(redrawn, "plain-uuid");
  // No SaveUser() comes between the deletion and this restart, so the new identity has to reach
  // the disk without it.
  Restart();
  EXPECT_EQ(Get<IUser>().UserID(), "");
  EXPECT_EQ(Get<IUser>().UUID(), redrawn);
}

TEST_F(StoresTest, ADamagedPreferenceReadsAsNoneAndLogsOnlyWhyItCannotBeRead) {
  Engine::Preferences plain(dataFolder_.Path() / "damaged.json");
  const auto& cipher = Config::Global::Current().Settings().PreferencesCipher;
  const ZqLibrary::Encyption::Encrypt names(cipher.Key, cipher.Iv);
  ZqLibrary::Encyption::EncryptedPreferences enciphered(plain, names);
  // Four percent signs are not Base64. "AAAA" decodes to three bytes, which do not fill a cipher
  // block. A null message marks the case that must give the fallback without logging.
  const std::pair<const char*, const char*> cases[] = {
      {"%%%%", "The text is not Base64."}, {"AAAA", "The data is not a whole number of blocks."}, {"", nullptr}};
  for (const auto& [stored, message] : cases) {
    // The damaged text is written through plain under the enciphered key name, which is where
    // enciphered looks for it.
    plain.SetString(names.EncryptData("USERID_SAVE_KEY"), stored);
    if (!message) {
      EXPECT_EQ(enciphered.GetString("USERID_SAVE_KEY", "fallback"), "fallback");
      continue;
    }
    Testing::ExpectErrorLog(message);
    // An unreadable string gives nullopt and not the caller's fallback, whereas GetInt does give
    // its fallback, here 7.
    EXPECT_EQ(enciphered.GetString("USERID_SAVE_KEY", "fallback"), std::nullopt);
    EXPECT_EQ(enciphered.GetInt("USERID_SAVE_KEY", 7), 7);
  }
  EXPECT_FALSE(Testing::WasLogged("USERID_SAVE_KEY"));
}

}  // namespace
}  // namespace Vorlan::Data::DataStore::User
