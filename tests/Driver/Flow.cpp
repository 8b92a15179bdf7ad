/*
 * Turns a flow file into a flat list of steps. Each line is split into words, an include is
 * replaced by the steps of its file, and any other line must name a known command with a fitting
 * argument count. Failures gather file and line on their way up through nested includes.
 */
#include "Driver/Flow.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Driver/Command.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Driver {
namespace {

constexpr int MaxIncludeDepth = 8;

std::string TakeQuoted(std::string_view& rest) {
  std::size_t end = 1;
  while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
  // An escape skips two characters, so a backslash at the very end can carry the position past the
  // size.
  if (end >= rest.size()) Fail("a quote is never closed");
  std::string word = Text::Unescape(rest.substr(1, end - 1));
  rest.remove_prefix(end + 1);
  return word;
}

void Append(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
  // The flow itself has depth 0, so includes may nest eight deep; the limit is what ends a cycle.
  if (depth > MaxIncludeDepth) Fail("{} includes itself", file.string());
  const auto contents = Engine::Files::Read(file);
  if (!contents) Fail("there is no flow {}", file.string());
  int number = 0;
  for (const std::string& line : Text::Split(*contents, "\n")) {
    const std::string where = fmt::format("{}:{}", file.string(), ++number);
    try {
      const auto words = SplitWords(line);
      if (words.empty()) continue;
      if (words[0] == "include") {
        if (words.size() != 2) Fail("usage: include FILE");
        // The path is relative to the including file.
        Append(file.parent_path() / words[1], depth + 1, steps);
        continue;
      }
      Command::Named(words[0]).CheckCount(words.size() - 1);
      steps.push_back({where, std::string(Text::Trim(line)), words[0], {words.begin() + 1, words.end()}});
    } catch (const Failure& failure) {
      Fail("{}: {}", where, failure.what());
    }
  }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  // A "#" counts only where a word begins: a#b stays one word.
  while (!(line = Text::Trim(line)).empty() && !line.starts_with('#')) {
    if (line.starts_with('"')) {
      words.push_back(TakeQuoted(line));
    } else {
      words.emplace_back(line.substr(0, line.find_first_of(" \t")));
      line.remove_prefix(words.back().size());
    }
  }
  return words;
}

std::vector<Step> ReadFlow(const std::filesystem::path& file) {
  std::vector<Step> steps;
  Append(file, 0, steps);
  if (steps.empty()) Fail("{} has no steps", file.string());
  return steps;
}

}  // namespace Vorlan::Driver
