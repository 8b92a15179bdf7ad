/*
 * Builds the text that identifies a build and the machine it runs on. The commit id comes from a
 * manifest in the built-in assets, the version from the application and the rest from the system
 * information. A missing or broken manifest never stops the report: the commit id then shrinks to
 * a bare "#".
 */
#include "ZqLibrary/BuildInfo/BuildInfo.h"

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::ZqLibrary::BuildInfo {

// GetBuildTypeDescription depends on this constant alone, so it gives "release" as long as this is
// true.
const bool ConfigApp::ProductionBuild = true;

// Delegates to the constructor below, so a manifest from the assets and one given as text are
// handled alike.
BuildResources::BuildResources() : BuildResources(Engine::Assets::Read(ManifestPath)) {}

BuildResources::BuildResources(const std::optional<std::string>& manifestText) {
  if (!manifestText) return;
  try {
    _ciBuildManifest = Json::Parse<CiBuildManifest>(*manifestText);
  } catch (const Json::Error& error) {
    // Logged and not thrown on: the member stays empty, just as when there is no manifest.
    Log::Error("BuildResources: the build manifest cannot be read: {}", error.what());
  }
}

// Empty in two cases: there is no manifest, or the manifest lacks the field.
std::optional<std::string> BuildResources::GetCommitId() const {
  return _ciBuildManifest ? _ciBuildManifest->scmCommitId : std::nullopt;
}

std::string BuildResources::GetPrettyCommitId() const {
  const std::optional<std::string> commitId = GetCommitId();
  // `substr` cuts at the end of a shorter id, so "abc" gives "#abc" and no error.
  return "#" + (commitId ? commitId->substr(0, 8) : std::string());
}

std::string BuildResources::GetBuildTypeDescription() { return ConfigApp::ProductionBuild ? "release" : "dev"; }

std::string BuildResources::GetBuildInfoDescription() const {
  return fmt::format("Version: {}-{}", Engine::Application::Version(), GetPrettyCommitId());
}

std::string ConfigApp::GetSystemInfo() {
  // Made afresh, so each call reads and parses the manifest again.
  const BuildResources resources;
  const Engine::SystemInfo system = Engine::SystemInfo::Read();
  const std::string_view version = Engine::Application::Version();
  // Formatting a bool directly would print "true" or "false" in lower case.
  const auto truth = [](bool value) { return value ? "True" : "False"; };
  std::string text = "\n--- ビルド & デバイス情報 ---\n\n";
  const auto line = [&text](std::string_view label, const auto& value) { text += fmt::format("{}{}\n", label, value); };
  line("application version: ", version);
  // The "#" comes from GetPrettyCommitId, which gives for example "1.0.3-#9f3c2a71".
  line("buildId: ", fmt::format("{}-{}", version, resources.GetPrettyCommitId()));
  line("buildType: ", BuildResources::GetBuildTypeDescription());
  line("server: ", " --- ");
  line("operatingSystem: ", system.OperatingSystem);
  line("deviceModel: ", system.DeviceModel);
  line("deviceName: ", system.DeviceName);
  line("deviceType: ", system.DeviceType);
  line("deviceUniqueIdentifier: ", system.DeviceUniqueIdentifier);
  line("graphicsDeviceID: ", system.GraphicsDeviceId);
  line("graphicsDeviceName: ", system.GraphicsDeviceName);
  line("graphicsDeviceType: ", system.GraphicsDeviceType);
  line("graphicsDeviceVendor: ", system.GraphicsDeviceVendor);
  line("graphicsDeviceVendorID: ", system.GraphicsDeviceVendorId);
  line("graphicsDeviceVersion: ", system.GraphicsDeviceVersion);
  line("graphicsMemorySize: ", system.GraphicsMemoryMegabytes);
  line("graphicsMultiThreaded: ", truth(system.GraphicsMultiThreaded));
  line("graphicsShaderLevel: ", system.GraphicsShaderLevel);
  line("maxTextureSize: ", system.MaxTextureSize);
  line("processorCount: ", system.ProcessorCount);
  line("processorType: ", system.ProcessorType);
  line("supportedRenderTargetCount: ", system.SupportedRenderTargetCount);
  // Appended without `line`, which would add a line break after it.
  text += fmt::format("systemMemorySize: {}", system.SystemMemoryMegabytes);
  return text;
}

}  // namespace Vorlan::ZqLibrary::BuildInfo
