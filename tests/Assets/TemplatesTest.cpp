/*
 * Loads the content that ships with the engine and fails on whatever cannot be read. One test
 * walks the built-in markup directly. The other mounts the packed content and loads each location
 * through the content system, stepping the frame loop until the load ends.
 */
#include <cctype>

#include "Engine/Template/Element.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

using Templates = Testing::EngineTest;

/// An XML file whose root is no object, such as a rig or the theme, need only parse.
void LoadMarkup(std::string_view address) {
  const auto root = Assets::FindMarkup(address);
  // A tag is never passed to islower as a plain char, since a negative value there is undefined. A
  // root tagged "rig" is skipped for its lower-case first letter.
  if (root && root->tag != "Theme" && std::islower(static_cast<unsigned char>(root->tag.front())) == 0) Template::Load(address);
}

TEST_F(Templates, EveryBuiltInOneLoads) {
  const std::vector<std::string> addresses = Assets::MarkupUnder("");
  EXPECT_FALSE(addresses.empty());
  for (const std::string& address : addresses) {
    EXPECT_NO_THROW(LoadMarkup(address)) << address;
  }
}

/// Whatever lies at an address of the content.
struct AnyAsset {};

// The address is tried as each kind in turn, so one throwing reader fails the load. The empty
// asset only gives the load a non-null result to test.
void ReadAsset(std::string_view address, std::shared_ptr<const AnyAsset>& asset) {
  LoadMarkup(address);
  Resources::Load<SpriteSheet>(address);
  Resources::Load<AudioClip>(address);
  Resources::Load<VideoClip>(address);
  asset = std::make_shared<const AnyAsset>();
}

TEST_F(Templates, AllPackedContentLoadsFromItsOwnDependencies) {
  Testing::MountPackedContent();
  ContentSystem& content = ContentSystem::Current();
  const auto locations = content.Locate("Title");
  EXPECT_FALSE(locations.empty());
  for (const ResourceLocation& location : locations) {
    const auto load = content.Load<AnyAsset>(location.PrimaryKey());
    // An assertion, because the result below may be read only once the load is done.
    ASSERT_TRUE(robot_.StepUntil([&] { return load.IsDone(); })) << load.DebugName();
    EXPECT_TRUE(load.Result()) << load.DebugName() << ": " << MessageOf(load.Exception());
  }
}

}  // namespace
}  // namespace Vorlan::Engine
