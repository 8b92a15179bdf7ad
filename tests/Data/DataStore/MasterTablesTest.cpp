/*
 * Checks the master tables held by the container: their names, their look-ups by key and the
 * differences between quest kinds. Rows() loads a table from JSON, and the tests read it back
 * through the table itself or through QuestTables, which picks the tables of a quest kind.
 */
#include "Data/Api/Response/BattleResponses.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Support/Server/ServerFixture.h"

namespace Vorlan::Data::DataStore::Master {
namespace {

using MasterTablesTest = Testing::ServerFixture;

TEST_F(MasterTablesTest, AllTablesHaveNamesOfTheirOwn) {
  std::set<std::string_view> names;
  // The set keeps one copy of a repeated name, so two tables sharing a name would lower the count.
  for (const IMasterTable* table : container_->ResolveAll<IMasterTable>()) names.insert(table->GetTableName());
  EXPECT_EQ(names.size(), 140U);
}

TEST_F(MasterTablesTest, ALookUpGivesTheFirstRowWhichOutlivesTheNextImport) {
  Rows<MainQuests>(R"([{"ChapterId":1,"QuestId":10,"Name":"ten"},{"ChapterId":1,"QuestId":1,"Name":"first"},
                       {"ChapterId":1,"QuestId":1,"Name":"second"}])");
  const auto row = Get<MainQuests>().GetData(1, 1);
  EXPECT_FALSE(Get<MainQuests>().Contains(1, 2));
  // A failed import throws and leaves the earlier rows in place, so quest 10 can still be read.
  EXPECT_ANY_THROW(Rows<MainQuests>(R"([{"ChapterId":"one"}])"));
  EXPECT_EQ(Get<MainQuests>().GetData(1, 10)->Name, "ten");
  Get<MainQuests>().DeleteData();
  EXPECT_EQ(row->Name, "first");
}

TEST_F(MasterTablesTest, QuestKindsDifferOnlyWhereTheyShould) {
  Rows<EventQuests>(R"([{"EventId":7,"QuestId":3,"EventPoint":40}])");
  Rows<LimitedQuests>(R"([{"ChapterId":1,"QuestId":1,"IsAuto":1}])");
  const QuestKindTables& event = Get<QuestTables>().Of(QuestType::CycleEvent);
  EXPECT_EQ(event.Quests.GetData(7, 3)->QuestTypeProperty(), QuestType::CycleEvent);
  EXPECT_EQ(event.Chapters, nullptr);
  EXPECT_EQ(Get<EventQuests>().GetData(7, 3)->EventPoint, 40);
  // The table reads IsAuto as 0 although the row says 1.
  EXPECT_EQ(Get<LimitedQuests>().GetData(1, 1)->IsAutoProperty(), 0);
  EXPECT_THAT(Get<LimitedQuests>().GetListJson(), testing::Not(testing::ContainsRegex("IsAuto|AutoQuestLapRankGroupId")));
  EXPECT_EQ(Json::Parse<Api::Response::LimitedQuest>(R"({"IsAuto":1})").IsAutoProperty(), 1) << "the server's line-up keeps it";
  EXPECT_EQ(Get<QuestTables>().Find(QuestType::IntroTutorial), nullptr);
}

}  // namespace
}  // namespace Vorlan::Data::DataStore::Master
