/*
 * Checks the commit shown in the version text, the handling of absent or damaged manifests, and
 * the layout of the system report. Each manifest case builds its own BuildResources from a string,
 * so the cases share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Support/Logs/Logs.h"
#include "ZqLibrary/BuildInfo/BuildInfo.h"

namespace Vorlan::ZqLibrary::BuildInfo {
namespace {

TEST(BuildInfo, ShowsAtMostEightCharactersOfTheCommit) {
  const struct {
    std::optional<std::string> manifest;
    std::string pretty;
  } cases[] = {
      {std::nullopt, "#"},
      {R"({"scmBranch":"main"})", "#"},
      {R"({"scmCommitId":"9f3c2"})", "#9f3c2"},
      {R"({"scmCommitId":"9f3c2a71d0e4b5c6a7f8091a2b3c4d5e6f708192"})", "#9f3c2a71"},
  };
  // No manifest and a manifest without a commit both give a bare "#". A five-character id stays
  // whole, while one of 40 is cut to its first eight.
  for (const auto& [manifest, pretty] : cases) {
    const BuildResources resources(manifest);
    EXPECT_EQ(resources.GetPrettyCommitId(), pretty) << manifest.value_or("no manifest");
    EXPECT_EQ(resources.GetBuildInfoDescription(), "Version: 1.0.0-" + pretty);
  }
}

TEST(BuildInfo, AManifestThatCannotBeReadCountsAsNone) {
  Testing::ExpectErrorLog("the build manifest cannot be read");
  // The object is never closed, so parsing fails; the error is logged and no manifest is kept.
  const BuildResources resources(std::optional<std::string>(R"({"scmCommitId": 12)"));
  EXPECT_FALSE(resources.GetCiBuildManifest());
  EXPECT_EQ(resources.GetPrettyCommitId(), "#");
}

TEST(BuildInfo, TheSystemReportHasEveryLineAndNoBreakAfterTheLast) {
  const std::string text = ConfigApp::GetSystemInfo();
  EXPECT_TRUE(text.starts_with("\n--- ビルド & デバイス情報 ---\n\napplication version: 1.0.0\nbuildId: 1.0.0-#\n")) << text;
  EXPECT_NE(text.find("\nbuildType: release\nserver:  --- \noperatingSystem: "), std::string::npos) << text;
  // The game draws on its own thread alone.
  EXPECT_NE(text.find("\ngraphicsMultiThreaded: False\n"), std::string::npos) << text;
  const std::size_t last = text.rfind('\n');
  EXPECT_TRUE(text.substr(last + 1).starts_with("systemMemorySize: ")) << text;
  EXPECT_NE(text.back(), '\n');
  // The heading brings three breaks, and 22 more separate the report's 23 lines. Adding or
  // removing a line changes the second number.
  EXPECT_EQ(std::ranges::count(text, '\n'), 3 + 22);
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::BuildInfo
