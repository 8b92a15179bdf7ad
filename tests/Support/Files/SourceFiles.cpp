/*
 * Finds and reads files of the checkout from the root that the `VORLAN_SOURCE_DIR` macro names,
 * whatever the working directory.
 */
#include "Support/Files/SourceFiles.h"

#include "Core/Log.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Testing {

std::filesystem::path SourcePath(const std::filesystem::path& path) { return std::filesystem::path(VORLAN_SOURCE_DIR) / path; }

std::string ReadSourceFile(const std::filesystem::path& path) {
  const auto contents = Engine::Files::Read(SourcePath(path));
  // `Fail` must not return, because the next line dereferences the empty result otherwise.
  if (!contents) Fail("Cannot read {} of the checkout.", path.string());
  return *contents;
}

}  // namespace Vorlan::Testing
