/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime.
 */
#include "Support/Files/TempFolder.h"

#include <cstdlib>

#include "Core/Log.h"

namespace Vorlan::Testing {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "vorlan-XXXXXX";
  // `mkdtemp` overwrites the X's in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) Fail("Cannot create {}", pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code `remove_all` reports a failed removal without throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Vorlan::Testing
