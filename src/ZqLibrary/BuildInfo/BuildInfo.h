#pragma once

#include <optional>
#include <string>

#include "Core/Record.h"

/// Describes the running build and the machine as text, for the reports that testers paste or send.
namespace Vorlan::ZqLibrary::BuildInfo {

/// What the build service writes into the built-in assets when it builds the app. Any field may be missing.
struct CiBuildManifest {
  std::optional<std::string> scmCommitId;
  std::optional<std::string> scmBranch;
  std::optional<std::string> buildNumber;
  std::optional<std::string> buildStartTime;
  std::optional<std::string> projectId;
  std::optional<std::string> bundleId;
  std::optional<std::string> engineVersion;
  std::optional<std::string> xcodeVersion;
  std::optional<std::string> ciBuildTargetName;
  VORLAN_FIELDS(scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId, engineVersion, xcodeVersion,
                ciBuildTargetName)

  [[nodiscard]] const std::optional<std::string>& ScmCommitId() const { return scmCommitId; }
  [[nodiscard]] const std::optional<std::string>& ScmBranch() const { return scmBranch; }
  [[nodiscard]] const std::optional<std::string>& BuildNumber() const { return buildNumber; }
  [[nodiscard]] const std::optional<std::string>& BuildStartTime() const { return buildStartTime; }
  [[nodiscard]] const std::optional<std::string>& ProjectId() const { return projectId; }
  [[nodiscard]] const std::optional<std::string>& BundleId() const { return bundleId; }
  [[nodiscard]] const std::optional<std::string>& EngineVersion() const { return engineVersion; }
  [[nodiscard]] const std::optional<std::string>& XcodeVersion() const { return xcodeVersion; }
  [[nodiscard]] const std::optional<std::string>& CiBuildTargetName() const { return ciBuildTargetName; }
};

/// The build's manifest, read from the built-in assets when made. A build without one, or with one that cannot be read, has
/// none.
class BuildResources {
 public:
  static constexpr const char* ManifestPath = "BuildInfo/CiBuildManifest.json";

  BuildResources();
  /// From the manifest's text, or none.
  explicit BuildResources(const std::optional<std::string>& manifestText);

  [[nodiscard]] const std::optional<CiBuildManifest>& GetCiBuildManifest() const { return _ciBuildManifest; }
  [[nodiscard]] std::optional<std::string> GetCommitId() const;
  /// "#" and the first 8 characters of the commit id; "#" alone without one.
  [[nodiscard]] std::string GetPrettyCommitId() const;
  /// "release" or "dev".
  [[nodiscard]] static std::string GetBuildTypeDescription();
  /// Such as "Version: 1.0.3-#9f3c2a71".
  [[nodiscard]] std::string GetBuildInfoDescription() const;

 private:
  std::optional<CiBuildManifest> _ciBuildManifest;
};

struct ConfigApp {
  /// True in every build, also in one with the development scenes and tools.
  static const bool ProductionBuild;

  /// A block of lines "label: value", under a heading, with no line break after the last.
  [[nodiscard]] static std::string GetSystemInfo();
};

}  // namespace Vorlan::ZqLibrary::BuildInfo
