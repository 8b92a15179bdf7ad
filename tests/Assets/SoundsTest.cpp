#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/ContentSystem.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"
#include "pack/Sound.h"

namespace Vorlan::Engine {
namespace {

using Sounds = Testing::EngineTest;

/// Music and effects play side by side, so none may be much louder than another, and an effect must be over before the next.
TEST_F(Sounds, AreShortAndEquallyLoud) {
  Testing::MountPackedContent();
  ContentSystem& content = ContentSystem::Current();
  int count = 0;
  for (const ResourceLocation& location : content.Locate("Title")) {
    const std::string address = location.PrimaryKey();
    if (!address.starts_with("Sounds/")) continue;
    const auto load = content.Load<AudioClip>(address);
    ASSERT_TRUE(robot_.StepUntil([&] { return load.IsDone(); })) << address;
    ASSERT_TRUE(load.Result()) << address;
    ++count;
    const AudioClip& clip = *load.Result();
    if (address.ends_with("_None")) {
      EXPECT_LT(Pack::DecibelsOf(clip), -90) << address << " stands for no sound";
      continue;
    }
    EXPECT_NEAR(Pack::DecibelsOf(clip), Pack::SoundTargetDecibels - 3, 1.5) << address;
    EXPECT_LE(clip.Length(), address.starts_with("Sounds/Bgm/") ? 24 : 3) << address;
  }
  EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace Vorlan::Engine
