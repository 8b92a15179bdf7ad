#include <benchmark/benchmark.h>

#include "Data/DataStore/Master/QuestTables.h"
#include "Support/Files/TempFolder.h"
#include "ZqLibrary/TableHandling/LocalMasterStorage.h"

namespace Vorlan {
namespace {

using namespace Data::DataStore::Master;

/// The worst case for a warm start: every row is of the widest kind and lies in one table, so one thread does all the work.
void MasterImport(benchmark::State& state) {
  std::vector<QuestStageGroupRow> rows(100'000);
  for (int i = 0; QuestStageGroupRow & row : rows) {
    row.QuestStageGroupId = i / 20;
    row.OrderId = i++ % 20;
    row.UnitEnemyId = 2001900101;
    row.Hp = 12000;
    row.Description = "路地裏から現れる小さな影。";
  }
  const Testing::TempFolder folder;
  ZqLibrary::TableHandling::LocalMasterStorage storage(folder.Path(), {std::string(32, 'k'), std::string(32, 'v')});
  MainQuestStageGroups table;
  storage.Save(Json::Write(rows), table.GetTableName());

  for (auto _ : state) table.ImportJson(storage.Load(table.GetTableName()).value());
  if (table.GetList().size() != rows.size()) state.SkipWithError("Rows were lost.");
}
BENCHMARK(MasterImport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorlan
