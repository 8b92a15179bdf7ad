#pragma once

#include "Engine/Content/Bundle.h"
#include "Engine/Device/Application.h"

/// Downloadable content without a server. Each needs a `Platform`, and replaces the content system's provider.
namespace Vorlan::Testing {

/// Makes these files, by path, the content; they are packed into the data folder.
void MountContent(const Engine::FileSet& files);

/// Makes what vorlan-pack has written the content; by default the project's own.
void MountPackedContent(const std::filesystem::path& folder = Engine::Application::InstallFolder() / "content");

}  // namespace Vorlan::Testing
