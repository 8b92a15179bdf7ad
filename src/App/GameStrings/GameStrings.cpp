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

/// Whatever follows a second comma is dropped.
std::vector<Line> ReadLines(std::string_view table) {
  std::vector<Line> lines;
  for (std::string line : Text::Split(table, "\n")) {
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty()) continue;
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
  std::map<GameWordKey, std::string> words;
  for (const Line& line : ReadLines(text)) {
    const auto key = EnumFromName<GameWordKey>(line.key, true);
    if (!key) Fail("{} is no game word.", line.key);
    if (!words.emplace(*key, line.text).second) Fail("The game word {} occurs twice.", line.key);
  }
  words_ = std::move(words);
}

void GameWords::CheckWords() const {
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
  std::string expanded = Text::Replace(text, "\\n", "\n");
  for (const GameWordKey key : EnumValues<GameWordKey>()) {
    const std::string placeholder = fmt::format("[{}]", key);
    if (Text::Contains(expanded, placeholder)) expanded = Text::Replace(expanded, placeholder, words_.GetWord(key));
  }
  return expanded;
}

void GameStrings::CheckStrings() const {
  for (const GameStringKey key : EnumValues<GameStringKey>()) {
    const auto found = builtIn_.find(EnumName(key));
    Log::Info("{} : {}", key, found == builtIn_.end() ? "" : found->second);
  }
}

void GameStringsInitializer::Initialize() {
  words_.Deserialize(ReadTable("Text/GameWords"));
  strings_.Deserialize(ReadTable("Text/GameStrings"));
}

}  // namespace Vorlan::App::GameStrings
