/*
 * Reads both versions into lists of numbers and compares these from the left, so that 1.9 is lower
 * than 1.10, which a comparison of the texts would get wrong.
 */
#include "Domain/Apps/UseCase/CheckAppVersion.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Device/Application.h"

namespace Vorlan::Domain::Apps::UseCase {
namespace {

std::optional<std::vector<int>> Parse(std::string_view text, std::string_view role) {
  if (text.empty()) {
    Log::Error("{} version is null or empty.", role);
    return std::nullopt;
  }
  std::vector<int> numbers;
  // A piece that is no number becomes -1, which the check below turns away: "1.x" is malformed,
  // not 1.0.
  for (const std::string& piece : Text::Split(text, ".")) numbers.push_back(Text::ParseNumber<int>(piece).value_or(-1));
  if (numbers.size() >= 2 && numbers.size() <= 4 && std::ranges::min(numbers) >= 0) return numbers;
  Log::Error("{} version \"{}\" is malformed.", role, text);
  return std::nullopt;
}

}  // namespace

int CheckAppVersion::Do(std::string_view targetVersion) const { return Do(targetVersion, Engine::Application::Version()); }

int CheckAppVersion::Do(std::string_view targetVersion, std::string_view currentVersion) const {
  const auto target = Parse(targetVersion, "target");
  // The current version is read only if the target could be, so at most one error is logged.
  const auto current = target ? Parse(currentVersion, "current") : std::nullopt;
  if (!current || current == target) return 0;
  // Where one list begins the other, the shorter is lower: target 1.2 and current 1.2.0 give 1.
  return *current < *target ? -1 : 1;
}

}  // namespace Vorlan::Domain::Apps::UseCase
