#pragma once

#include <filesystem>
#include <string>

namespace Vorlan::Testing {

/// A file of the checkout, such as "docs/templates.md", that tests hold the code to. Fails when it cannot be read.
std::string ReadSourceFile(const std::filesystem::path& path);
/// The same file's or folder's place on disk.
std::filesystem::path SourcePath(const std::filesystem::path& path);

}  // namespace Vorlan::Testing
