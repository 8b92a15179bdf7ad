/*
 * Feeds argument lists to CommandLine::Read and texts to the screen size functions, and checks
 * what they make of them. A mistake shows in the result, as an exit code or an empty optional, so
 * the tests read values and expect no exceptions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "Engine/Device/Application.h"
#include "Engine/Host/CommandLine.h"

namespace Vorlan::Engine {
namespace {

// The first argument of a program is its own name, so one is put in front; the tests list only
// what follows it.
CommandLine Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "vorlan");
  return CommandLine::Read(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEachOptionAndDefaultsTheRest) {
  const auto plain = Read({});
  // No exit code means that the program should go on.
  EXPECT_FALSE(plain.exitCode);
  EXPECT_EQ(plain.host.display, Display::Window);
  EXPECT_EQ(plain.host.size, Screen::ReferenceSize);
  EXPECT_EQ(plain.host.dataFolder, Application::DefaultDataFolder());
  EXPECT_TRUE(plain.settings.empty());
  EXPECT_TRUE(plain.scene.empty());

  const auto given = Read({"--settings", "live.json", "--data-dir", "/tmp/player", "--size", "1024x768", "--scene", "Debug"});
  EXPECT_FALSE(given.exitCode);
  EXPECT_EQ(given.settings, "live.json");
  EXPECT_EQ(given.host.dataFolder, "/tmp/player");
  EXPECT_EQ(given.host.size, (Vector2{1024, 768}));
  EXPECT_EQ(given.scene, "Debug");
}

TEST(CommandLine, StopsWithACodeOnTheVersionOrAMistake) {
  EXPECT_EQ(Read({"--version"}).exitCode, 0);
  for (const auto& wrong : std::vector<std::vector<const char*>>{
           {"--size", "100x100"}, {"--size", "wide"}, {"--unknown"}, {"--settings"}, {"stray"}}) {
    const auto read = Read(wrong);
    // Asserted because the next line reads the optional's value.
    ASSERT_TRUE(read.exitCode) << wrong.front();
    EXPECT_NE(*read.exitCode, 0) << wrong.front();
  }
}

TEST(ScreenSize, TakesSidesFrom200To8192) {
  // Both limits are themselves allowed: 200 and 8192 pass, 199 and 8193 do not.
  const std::pair<const char*, std::optional<Vector2>> cases[] = {
      {"1334x750", Vector2{1334, 750}}, {"200x200", Vector2{200, 200}},
      {"8192x200", Vector2{8192, 200}}, {"199x750", std::nullopt},
      {"1334x8193", std::nullopt},      {"1334", std::nullopt},
      {"x750", std::nullopt},           {"-1334x750", std::nullopt},
      {"1334x750x2", std::nullopt},     {"", std::nullopt},
  };
  for (const auto& [text, size] : cases) {
    EXPECT_EQ(ParseScreenSize(text), size) << text;
    // The check returns an empty text exactly when the parser returns a size, so the two must
    // change together.
    EXPECT_EQ(CheckScreenSize(text).empty(), size.has_value()) << text;
  }
}

}  // namespace
}  // namespace Vorlan::Engine
