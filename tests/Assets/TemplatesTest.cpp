#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "Engine/Template/Element.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Engine {
namespace {

/// Loads every XML file below `folder` whose root is an object; the others, such as rigs and the theme, need only parse.
int LoadAllUnder(const std::filesystem::path& folder) {
  int loaded = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".xml") continue;
    const std::string address = file.path().lexically_relative(folder).replace_extension();
    try {
      const std::string tag = Assets::FindMarkup(address)->tag;
      if (tag == "Theme" || std::islower(static_cast<unsigned char>(tag.front())) != 0) continue;
      Template::Load(address);
      ++loaded;
    } catch (const std::exception& error) {
      ADD_FAILURE() << address << ": " << error.what();
    }
  }
  return loaded;
}

TEST(Templates, EveryOneLoads) {
  EXPECT_GT(LoadAllUnder(Assets::Folder()), 0);

  const auto content = std::filesystem::canonical(Assets::Folder()).parent_path() / "content";
  const Assets::Overlay files(Assets::FolderReader(content));
  if (std::filesystem::exists(content)) LoadAllUnder(content);
}

}  // namespace
}  // namespace Vorlan::Engine
