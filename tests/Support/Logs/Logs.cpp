/*
 * Before each test a sink is installed that stores the log's lines, and after it they are held
 * against what the test announced. The verdict falls only at the end, so an announcement may
 * follow the line it covers. Lines and announcements are shared by the whole program and cleared
 * as each test starts.
 */
#include "Support/Logs/Logs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>

namespace Vorlan::Testing {
namespace {

struct Line {
  Log::Level level;
  std::string text;

  [[nodiscard]] bool Contains(std::string_view part) const { return text.find(part) != std::string::npos; }
};

struct Announcement {
  std::string text;
  // Where the error was demanded, so that a failure points at that call; empty for an error that
  // is merely allowed.
  std::optional<std::source_location> requiredAt;
};

std::mutex mutex;
std::vector<Line> lines;
std::vector<Announcement> announcements;

// Copies under the lock, so that callers can go through the lines while other threads still log.
std::vector<Line> Lines() {
  const std::scoped_lock lock(mutex);
  return lines;
}

class LogWatcher final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    lines.clear();
    announcements.clear();
    Log::SetSink([](Log::Level level, std::string_view text) {
      const std::scoped_lock lock(mutex);
      lines.push_back({level, std::string(text)});
    });
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    Log::SetSink({});
    for (const Line& line : lines) {
      const auto announces = [&](const Announcement& announcement) { return line.Contains(announcement.text); };
      if (line.level == Log::Level::Error && std::ranges::none_of(announcements, announces)) {
        ADD_FAILURE_AT(test.file(), test.line()) << "Unexpected error log: " << line.text;
      }
    }
    for (const Announcement& announcement : announcements) {
      const auto fulfils = [&](const Line& line) { return line.level == Log::Level::Error && line.Contains(announcement.text); };
      // Allowed errors have no place and are skipped here. One line may fulfil several
      // announcements, as each is looked up on its own.
      if (const auto& where = announcement.requiredAt; where && std::ranges::none_of(lines, fulfils)) {
        ADD_FAILURE_AT(where->file_name(), static_cast<int>(where->line())) << "No error log contains: " << announcement.text;
      }
    }
    // The failures added above already count in this result, so a test that fails only by its log
    // prints its warnings too.
    if (!test.result()->Failed()) return;
    for (const Line& line : lines) {
      if (line.level == Log::Level::Warning) std::cout << "Warning: " << line.text << '\n';
    }
  }
};

}  // namespace

void ExpectErrorLog(std::string_view text, std::source_location where) { announcements.push_back({std::string(text), where}); }

void AllowErrorLog(std::string_view text) { announcements.push_back({std::string(text), std::nullopt}); }

std::vector<std::string> LoggedLines(Log::Level level) {
  std::vector<std::string> texts;
  // The texts are moved out of a copy, so the captured lines stay whole for the check at the end.
  for (Line& line : Lines()) {
    if (line.level == level) texts.push_back(std::move(line.text));
  }
  return texts;
}

bool WasLogged(std::string_view text) {
  return std::ranges::any_of(Lines(), [&](const Line& line) { return line.Contains(text); });
}

// GoogleTest calls the end events of its listeners in reverse order, so this one, being appended,
// adds its failures before the default printer reports the test's result.
void WatchLogs() { testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher); }

}  // namespace Vorlan::Testing
