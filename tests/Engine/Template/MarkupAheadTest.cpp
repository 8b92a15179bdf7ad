/*
 * Checks that markup files can be read into memory ahead of their use and handed out from there,
 * and that markup is found by its address. Each fixture test starts with a real folder of two
 * markup files and a picture, and a fresh store. Find leaves the bytes in the store, while Take
 * removes them and also marks a file that has not been read yet, so the order of Take and ReadFrom
 * matters.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Engine/Template/Assets.h"
#include "Engine/Template/MarkupAhead.h"
#include "Support/Files/TempFolder.h"

namespace Vorlan::Engine::Assets {
namespace {

class MarkupAheadTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [path, bytes] :
         {std::pair{"Modal.xml", "<Modal/>"}, {"Widgets/Switch.xml", "<Switch/>"}, {"Sprites/Icon.svg", "<svg/>"}}) {
      std::filesystem::create_directories((folder_ / path).parent_path());
      std::ofstream(folder_ / path) << bytes;
    }
  }

  /// What was read ahead is all that is left to read.
  void EmptyTheFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove_all(entry);
  }

  Testing::TempFolder folder_;
  MarkupAhead ahead_;
};

TEST_F(MarkupAheadTest, HoldsTheMarkupOfAFolderAndBelowUntilEachFileIsTaken) {
  ahead_.ReadFrom(folder_.Path());
  // With the files gone from the disk, whatever is found below must come from memory.
  EmptyTheFolder();
  EXPECT_EQ(ahead_.Find("Modal.xml"), "<Modal/>");
  EXPECT_EQ(ahead_.Find("Widgets/Switch.xml"), "<Switch/>");
  EXPECT_EQ(ahead_.Find("Sprites/Icon.svg"), std::nullopt) << "only markup is held";

  EXPECT_EQ(ahead_.Take("Widgets/Switch.xml"), "<Switch/>");
  EXPECT_EQ(ahead_.Find("Widgets/Switch.xml"), std::nullopt);
  EXPECT_EQ(ahead_.Take("Widgets/Switch.xml"), std::nullopt);
  EXPECT_EQ(ahead_.Find("Modal.xml"), "<Modal/>") << "a copy leaves the bytes held";
}

TEST_F(MarkupAheadTest, AFileTakenBeforeItIsReadAheadIsNeverHeld) {
  // Nothing is held yet, so this returns nothing, but the path is remembered as taken.
  EXPECT_EQ(ahead_.Take("Modal.xml"), std::nullopt);
  ahead_.ReadFrom(folder_.Path());
  // The second pass shows that the first did not use up the mark: the taken file is still left
  // out.
  ahead_.ReadFrom(folder_.Path());
  EXPECT_EQ(ahead_.Find("Modal.xml"), std::nullopt) << "its reader parsed it from the disk and keeps what it parsed";
  EXPECT_EQ(ahead_.Find("Widgets/Switch.xml"), "<Switch/>");
}

TEST(MarkupTest, IsFoundInAnOverlayOrTheBuiltInFolderAndNowhereElse) {
  // The overlay is asked for "Downloaded.xml" while the address below is "Downloaded", so the
  // extension is added before the lookup.
  const Overlay overlay(
      [](std::string_view path) { return path == "Downloaded.xml" ? std::optional<std::string>("<Object/>") : std::nullopt; });
  for (const auto& [address, isThere] : {std::pair{"Downloaded", true},
                                         {"Scenes/Boot", true},
                                         {"Scenes/Nowhere", false},
                                         {"Sprites/Icons", false},
                                         {"../assets/Scenes/Boot", false}}) {
    // The last address climbs out of the folder and is refused, although Scenes/Boot is found by
    // its plain address.
    EXPECT_EQ(HasMarkup(address), isThere) << address;
  }
}

}  // namespace
}  // namespace Vorlan::Engine::Assets
