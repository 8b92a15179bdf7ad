/*
 * Loads the comma-separated tables of words and texts and looks entries up in them. Both tables
 * are read through the same line parser. Words named in brackets are put into a built-in text
 * while it loads, not when it is looked up, so the words have to be there first and a later change
 * to them does not reach texts already loaded.
 */
#include "App/GameStrings/GameStrings.h"

#include <vector>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::App::GameStrings {
namespace {

struct Line {
  std::string key;
  std::string text;
};

/// Whatever follows a second comma is dropped, and so are lines of blanks.
std::vector<Line> ReadLines(std::string_view table) {
  std::vector<Line> lines;
  for (std::string line : Text::Split(table, "\n")) {
    const std::string_view kept = Text::Trim(line);
    if (kept.empty()) continue;
    // Cuts blanks off the end but keeps those in front: in "  a,b  " the kept part starts at 2 and
    // is 3 long, so 5 characters stay.
    line.resize(static_cast<std::size_t>(kept.data() + kept.size() - line.data()));
    std::vector<std::string> fields = Text::Split(line, ",");
    if (fields.size() < 2) Fail("A line of a text table has no comma: {}", line);
    lines.push_back({std::move(fields[0]), std::move(fields[1])});
  }
  return lines;
}

std::string ReadTable(std::string_view address) {
  auto text = Engine::Assets::Read(fmt::format("{}.csv", address));
  if (!text) Fail("The text table {} is missing.", address);
  return std::move(*text);
}

}  // namespace

std::string GameWords::GetWord(GameWordKey key) const {
  const auto found = words_.find(key);
  if (found == words_.end()) Fail("GameWord not found: {}", key);
  return found->second;
}

void GameWords::Deserialize(std::string_view text) {
  // Filled aside and moved in at the end, so a line that throws leaves the present words
  // untouched.
  std::map<GameWordKey, std::string> words;
  for (const Line& line : ReadLines(text)) {
    const auto key = EnumFromName<GameWordKey>(line.key, true);
    if (!key) Fail("{} is no game word.", line.key);
    if (!words.emplace(*key, line.text).second) Fail("The game word {} occurs twice.", line.key);
  }
  words_ = std::move(words);
}

void GameWords::CheckWords() const {
  // GetWord throws, so the log stops at the first enumerator that has no word.
  for (const GameWordKey key : EnumValues<GameWordKey>()) Log::Info("{} : {}", key, GetWord(key));
}

std::string GameStrings::GetString(std::string_view key) const {
  for (const TextTable* table : {&server_, &builtIn_}) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  Log::Error("GameString not found: {}", key);
  return {};
}

void GameStrings::Deserialize(std::string_view text) {
  TextTable texts;
  for (const Line& line : ReadLines(text)) {
    if (!texts.emplace(line.key, Expand(line.text)).second) Fail("The game string {} occurs twice.", line.key);
  }
  builtIn_ = std::move(texts);
}

std::string GameStrings::Expand(std::string_view text) const {
  // Must come before the search for brackets, because a real line break ends a run there.
  const std::string source = Text::Replace(text, "\\n", "\n");
  // The words named by the shortest "[...]" runs, each on one line with at least one character between its brackets.
  std::map<std::string, std::string, std::less<>> words;
  for (std::size_t open = source.find('['); open != std::string::npos; open = source.find('[', open + 1)) {
    // Starting two past the bracket guarantees a name of at least one character. In "[Coin]" the
    // close is found at 5, and the name is the 4 characters from 1.
    const std::size_t close = source.find_first_of("]\n", open + 2);
    if (open + 1 == source.size() || source[open + 1] == '\n' || close == std::string::npos || source[close] == '\n') continue;
    const std::string_view name = std::string_view(source).substr(open + 1, close - open - 1);
    // A name that is no game word is left out and its brackets stay in the text; a known one that
    // the table lacks throws.
    if (const auto key = EnumFromName<GameWordKey>(name)) words.emplace(name, words_.GetWord(*key));
    open = close;
  }
  // Every occurrence of a named run gives way to its word; a word's own text is not searched again.
  std::string expanded;
  for (std::size_t at = 0; at < source.size();) {
    const std::size_t close = source[at] == '[' ? source.find(']', at) : std::string::npos;
    const auto word =
        close == std::string::npos ? words.end() : words.find(std::string_view(source).substr(at + 1, close - at - 1));
    // Without a word only one character is copied, so a bracket further on is still tried. With
    // one, copying resumes behind the closing bracket.
    if (word == words.end()) {
      expanded += source[at++];
    } else {
      expanded += word->second;
      at = close + 1;
    }
  }
  return expanded;
}

void GameStrings::CheckStrings() const {
  for (const GameStringKey key : EnumValues<GameStringKey>()) {
    // Looks only in the built-in table, so the server's replacements do not show, and a missing
    // text is logged as empty.
    const auto found = builtIn_.find(EnumName(key));
    Log::Info("{} : {}", key, found == builtIn_.end() ? "" : found->second);
  }
}

void GameStringsInitializer::Initialize() {
  // The words go first, since loading the strings already asks for them.
  words_.Deserialize(ReadTable("Text/GameWords"));
  strings_.Deserialize(ReadTable("Text/GameStrings"));
}

}  // namespace Vorlan::App::GameStrings
