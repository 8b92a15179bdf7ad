/*
 * Checks that row lists read in parts equal those read whole, and that spoilt ones fail.
 */
#include <gtest/gtest.h>

#include "ZqLibrary/TableHandling/AbstractMaster.h"

namespace Vorlan::ZqLibrary::TableHandling {
namespace {

struct Row {
  int Id = 0;
  std::string Text;
  VORLAN_FIELDS(Id, Text)
  bool operator==(const Row&) const = default;
};

TEST(TableHandling, ALargeListReadInPartsEqualsOneReadWhole) {
  std::vector<Row> rows;
  // Every seventh text holds },{ inside its quotes, where a cut would split a row.
  for (int i = 0; i < 200; ++i) rows.push_back({i, i % 7 == 0 ? R"(a "},{" in a text)" : "plain"});
  const std::string json = Json::Write(rows);
  // Makes sure that a list of this form is cut at all.
  ASSERT_GE(CutRowList(json, 8).size(), 2U);
  for (const std::string& text : {json, " \n" + json + "\n", std::string("[]")}) {
    EXPECT_EQ(ReadRows<Row>(text, 64), Json::Parse<std::vector<Row>>(text));
  }

  // One fault lies in the middle, the others at the ends, and cutting must hide neither kind.
  const std::string spoilt = json.substr(0, json.size() / 2) + R"("Id":"x",)" + json.substr(json.size() / 2);
  for (const std::string& text : {spoilt, json + "]", json.substr(0, json.size() - 1), "[" + json}) {
    EXPECT_THROW(ReadRows<Row>(text, 64), Json::Error) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::TableHandling
