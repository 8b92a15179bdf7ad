/*
 * Keeps a registry of the flow commands, which fills itself as Command objects are constructed. A
 * flow's reader looks a command up by name and checks its argument count against the usage text,
 * which thus serves as both help and rule.
 */
#include "Driver/Command.h"

#include <algorithm>
#include <map>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Scene/Value.h"

namespace Vorlan::Driver {
namespace {

// A local static exists from its first use, so commands defined in other source files can register
// whatever the initialization order. Duplicate names are kept, so that the lookup can report them.
std::multimap<std::string_view, const Command*>& Registry() {
  static std::multimap<std::string_view, const Command*> commands;
  return commands;
}

}  // namespace

Command::Command(std::string_view name, std::string_view usage, std::string_view summary, Action action)
    : name_(name), usage_(usage), summary_(summary), action_(action) {
  Registry().emplace(name, this);
}

const Command& Command::Named(std::string_view name) {
  if (Registry().count(name) != 1) Fail("there is {} command \"{}\"", Registry().contains(name) ? "more than one" : "no", name);
  return *Registry().find(name)->second;
}

std::string Command::Help() {
  std::string help;
  for (const auto& [name, command] : Registry())
    help += fmt::format("  {:34}{}\n", fmt::format("{} {}", name, command->usage_), command->summary_);
  return help;
}

void Command::CheckCount(std::size_t arguments) const {
  // "TARGET [LIMIT]" has two words, one of them optional, so it takes one or two arguments.
  const std::size_t most = Engine::SplitList(usage_, " ").size();
  const auto optional = static_cast<std::size_t>(std::ranges::count(usage_, '['));
  const bool isOpenEnded = usage_.ends_with("...");
  if ((arguments > most && !isOpenEnded) || arguments + optional < most) Fail("usage: {} {}", name_, usage_);
}

std::optional<float> AsSeconds(std::string_view word) {
  return word.ends_with('s') ? Text::ParseNumber<float>(word.substr(0, word.size() - 1)) : std::nullopt;
}

float ToSeconds(std::string_view word) {
  const auto seconds = AsSeconds(word);
  if (!seconds) Fail("\"{}\" is no time such as 1.5s", word);
  return *seconds;
}

}  // namespace Vorlan::Driver
