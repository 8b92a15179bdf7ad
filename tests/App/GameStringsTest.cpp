/*
 * Checks how the word table and the string table are read, joined and looked up. Words fill the
 * bracketed placeholders of the built-in strings, while strings from the server lie over the
 * built-in ones and are given out as they came. Each test starts from freshly initialized tables
 * and may then replace them with its own.
 */
#include "App/GameStrings/GameStrings.h"
#include "App/GameStrings/GameTextUpdater.h"
#include "Engine/Ui/Label.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::App::GameStrings {
namespace {

class Texts : public Testing::EngineTest {
 protected:
  Texts() { GameStringsInitializer(words_, strings_).Initialize(); }

  GameWords words_;
  // Built from words_, so it must be declared after it.
  GameStrings strings_{words_};
};

TEST_F(Texts, TheBuiltInTablesAreComplete) {
  for (const GameStringKey key : EnumValues<GameStringKey>()) {
    // Fails on an empty text and on a bracket left over from a placeholder that found no word.
    EXPECT_THAT(strings_.GetString(key), testing::Not(testing::ContainsRegex("^$|\\[")));
  }
  words_.CheckWords();
  strings_.CheckStrings();
  EXPECT_TRUE(Testing::WasLogged("ConfirmModalTitle : 確認"));

  auto& updater = Build<GameWordsUpdater>(R"(<Label component="GameWordsUpdater" key="Coin"/>)");
  updater.Apply(words_);
  EXPECT_EQ(updater.Object().Require<Engine::Label>().Text(), "コイン");
}

TEST_F(Texts, BuiltInLinesAreExpandedAndTheServersAreNot) {
  // The table's key matches whatever its case, but a placeholder must be written exactly: [Coin]
  // is filled and [coin] stays.
  words_.Deserialize("coin,金貨\r\n");
  strings_.Deserialize("A,[Coin]\\n[Coin] [coin] [Other],dropped \r\n\r\nB,b  \n");
  EXPECT_EQ(strings_.GetString("A"), "金貨\n金貨 [coin] [Other]");

  strings_.SetServerGameStrings({{"A", "[Coin]\\n"}});
  EXPECT_EQ(strings_.GetString("A"), "[Coin]\\n");
  EXPECT_EQ(strings_.GetString("B"), "b");
  // An empty set takes the server's strings away, and the built-in line shows again.
  strings_.SetServerGameStrings({});
  EXPECT_NE(strings_.GetString("A"), "[Coin]\\n");

  Testing::ExpectErrorLog("GameString not found: C");
  EXPECT_EQ(strings_.GetString("C"), "");
}

TEST_F(Texts, APlaceholderIsTheShortestBracketedRunOnOneLineOfTheTextAsWritten) {
  // Diamond's word looks like a placeholder itself, to show that inserted words are not expanded
  // again. An unknown run such as [x [Coin] stays whole, unless [Coin] also stands alone in the
  // line: then both places are filled.
  words_.Deserialize("Coin,金貨\nDiamond,[Coin]");
  const struct {
    const char* line;
    const char* text;
  } cases[] = {
      {"A,[[Coin]]", "[[Coin]]"},        {"A,[Diamond] [Coin]", "[Coin] 金貨"},
      {"A,[x [Coin]", "[x [Coin]"},      {"A,[Coin] [x [Coin]", "金貨 [x 金貨"},
      {"A,[a\\n[Coin]", "[a\n金貨"},     {"A,[]Coin][Coin]", "[]Coin]金貨"},
      {"A,[Coin]\xe3\x80\x80 ", "金貨"},
  };
  for (const auto& [line, text] : cases) {
    strings_.Deserialize(line);
    EXPECT_EQ(strings_.GetString("A"), text) << line;
  }
}

TEST_F(Texts, ABadTableOrPlaceholderLosesNothing) {
  // A key given twice in different case, an unknown key and a row without a text each throw, and
  // the words from before must survive.
  for (const char* table : {"Coin,a\nCOIN,b", "Gold,a", "Coin"}) EXPECT_THROW(words_.Deserialize(table), Failure) << table;
  EXPECT_THAT([this] { strings_.Deserialize("A,a\nA,b"); }, Testing::FailsWith("occurs twice"));
  EXPECT_EQ(words_.GetWord(GameWordKey::Coin), "コイン");

  Testing::ExpectErrorLog("{1}");
  strings_.SetServerGameStrings({{"DownloadChecks", "{0} MB"}, {"DownloadResources", "{1} MB"}});
  EXPECT_EQ(strings_.GetStringFormat(GameStringKey::DownloadChecks, 5), "5 MB");
  EXPECT_EQ(strings_.GetStringFormat(GameStringKey::DownloadResources, 5), "{1} MB");
}

}  // namespace
}  // namespace Vorlan::App::GameStrings
