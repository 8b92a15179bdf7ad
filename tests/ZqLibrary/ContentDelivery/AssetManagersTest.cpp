/*
 * Checks how templates, clips, data assets and sprites are loaded by key, cached, reported when
 * missing and put on an image. The fixture mounts a small set of content, each test asks for keys
 * from it, and a Step lets the loads finish and their callbacks run. Answers from the cache are
 * the exception: they come inside the call. Errors that a test provokes are announced before the
 * load that causes them.
 */
#include <fstream>

#include "Core/Container.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Ui/Image.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

using namespace Engine;

// The shape that "Maps/One" is read into; the field has the name of the JSON member.
struct MapInformation {
  int lines = 0;
  VORLAN_FIELDS(lines)
};

/// What the calling thread has read so far, from files or anything else.
std::int64_t BytesReadByThisThread() {
  // The file holds pairs such as "rchar: 1234". That counter covers what read calls returned,
  // whether it came from the disk or from the page cache.
  std::ifstream io("/proc/thread-self/io");
  std::string name;
  std::int64_t bytes = 0;
  while (io >> name >> bytes) {
    if (name == "rchar:") return bytes;
  }
  return 0;
}

// The side doubles as a mark: a sprite 90 wide can only be the large icon, one 10 wide the small.
std::string Square(int side) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"/>)", side);
}

class AssetManagersTest : public Testing::EngineTest {
 protected:
  // The hero includes the body with look "Large", so `$look` turns the image's sprite into
  // "Icons/Large". The broken prefab names a sprite that is not mounted.
  AssetManagersTest() {
    Testing::MountContent({
        {"Prefabs/Hero.xml", R"(<Include src="Parts/Body" look="Large"/>)"},
        {"Prefabs/Broken.xml", "<Image sprite='Nowhere'/>"},
        {"Parts/Body.xml", R"(<Template look=""><Image sprite="Icons/$look"/></Template>)"},
        {"Icons/Small.svg", Square(10)},
        {"Icons/Large.svg", Square(90)},
        {"Sheets/Both.xml", R"(<atlas><sprite name="s" src="Icons/Small"/><sprite name="l" src="Icons/Large"/></atlas>)"},
        {"Clips/Fade.xml", R"(<clip name="Fade" duration="2"/>)"},
        {"Maps/One.json", R"({"lines":3})"},
        {"Notes/Long.txt", std::string(400'000, 'n')},
    });
  }

  // Returns a status when the call starts a load, and nothing when it joins one under way or is
  // answered from the cache.
  std::optional<DownloadStatus> GetHero(int category = 0) {
    return ObjectTemplateManager::GetAsync(content_, lifetime_, "Prefabs/Hero", category,
                                           [this](const auto& hero) { heroes_.push_back(hero); });
  }

  // Fields are set before the constructor's body runs, so `content_` and `image_` exist before the
  // content is mounted.
  ContentSystem& content_ = ContentSystem::Current();
  std::vector<ObjectTemplateAsset> heroes_;
  Image& image_ = Build<Image>("<Canvas><Image/></Canvas>");
};

TEST_F(AssetManagersTest, MergesAndCachesByCategory) {
  const auto status = GetHero();
  // The same key and category joins the load above, while category 1 starts its own. Clearing the
  // caches meanwhile loses neither, so three heroes arrive: two sharing one template and a third
  // with its own.
  EXPECT_FALSE(GetHero());
  EXPECT_TRUE(GetHero(1));
  ObjectTemplateLoader::ClearAll();
  Step();
  EXPECT_TRUE(status.value().IsDone());
  ASSERT_EQ(heroes_.size(), 3u);
  EXPECT_EQ(heroes_[0], heroes_[1]);
  EXPECT_NE(heroes_[0], heroes_[2]);

  // Drops category 1 alone: category 0 still answers from the cache, and category 1 has to load
  // again.
  ObjectTemplateLoader::Clear(1);
  EXPECT_FALSE(GetHero());
  EXPECT_EQ(heroes_.size(), 4u) << "the cache answers inside the call";
  EXPECT_TRUE(GetHero(1));
}

TEST_F(AssetManagersTest, ATemplateFindsWhatItNamesInOtherBundlesAndOutlivesTheCaches) {
  GetHero();
  Step();
  // Both caches are emptied before the template is used, so it must itself keep the included body
  // and its sprite. The width of 90 also shows that the look was passed on.
  ObjectTemplateLoader::ClearAll();
  EXPECT_TRUE(ContentSystem::Current().ClearBundleCache());
  const Image& hero = heroes_.at(0)->Instantiate<Image>(Testing::AtRoot());
  EXPECT_EQ(hero.Object().Name(), "Hero(Clone)");
  EXPECT_EQ(hero.GetSprite()->Size().x, 90);
}

TEST_F(AssetManagersTest, AMissingOrBrokenAssetIsReportedAndTriedAgain) {
  Testing::ExpectErrorLog("prefab load end prefab null error : Prefabs/Broken");
  Testing::ExpectErrorLog("Load Prefabs/Broken\nPrefabs/Broken.xml:1");
  Testing::ExpectErrorLog("\"../Prefabs/Hero\" is no content key");
  Testing::ExpectErrorLog("\"/Prefabs/Hero\" is no content key");
  Testing::ExpectErrorLog("\"Icons/../Prefabs/Hero\" is no content key");
  // Each of these leads to a mounted prefab if read as a file path, but as a content key it is
  // refused.
  for (const char* key : {"../Prefabs/Hero", "/Prefabs/Hero", "Icons/../Prefabs/Hero"}) {
    Testing::ExpectErrorLog(std::string("prefab load end prefab null error : ") + key);
  }
  Testing::ExpectErrorLog("Prefabs/NoClip");
  Container services;
  services.BindInstance<ContentSystem>(content_);
  Template::Parse("<ExceptionHandler/>", "Test")->Instantiate({.scene = &Stage::Current().ActiveScene(), .container = &services});
  Step();
  std::vector<std::string> failed;
  // The broken prefab is asked for twice, and both calls start a load: a failure is not cached.
  // With the three refused keys that makes five failures.
  for (const char* path : {"Prefabs/Broken", "Prefabs/Broken", "../Prefabs/Hero", "/Prefabs/Hero", "Icons/../Prefabs/Hero"}) {
    EXPECT_TRUE(
        ObjectTemplateManager::GetAsync(content_, lifetime_, path, 0, {}, [&](const std::string& at) { failed.push_back(at); }));
    Step();
  }
  EXPECT_EQ(failed.size(), 5u);
  // A missing clip is only logged; its callback must not run.
  AnimationClipManager::GetAsync(content_, lifetime_, "Prefabs/NoClip", [](const auto&) { FAIL(); });
  Step();
  EXPECT_TRUE(Testing::WasLogged("animationClip load end animationClip null error : Prefabs/NoClip"));
}

TEST_F(AssetManagersTest, LoadsClipsDataAssetsAndAtlases) {
  std::string got;
  AnimationClipManager::GetAsync(content_, lifetime_, "Clips/Fade", [&](const AnimationClipPtr& clip) { got += clip->name; });
  DataAssetManager::GetAsync<MapInformation>(content_, lifetime_, "Maps/One",
                                             [&](const auto& map) { got += fmt::format(" {}", map->lines); });
  // Names in an atlas are case-sensitive: "L" finds nothing, and the callback gets null. "l"
  // yields a sprite that bears the name of its source, "Large".
  for (const char* name : {"l", "L"}) {
    SpriteManager::GetAsync(content_, lifetime_, "Sheets/Both", name, 0,
                            [&](const SpritePtr& sprite) { got += sprite ? " " + sprite->Name() : " none"; });
  }
  // "Maps/One" is mounted, but as JSON, so it does not count as a sprite.
  for (const char* key : {"Icons/Small", "Maps/One"})
    SpriteManager::IsExists(content_, lifetime_, key, [&](bool is) { got += fmt::format(" {}", is); });
  Step();
  // The parts stand in the order of the requests, so this also checks the order of the callbacks.
  EXPECT_EQ(got, "Fade 3 Large none true false");
}

TEST_F(AssetManagersTest, AnImageIsHiddenUntilItsLatestSpriteArrives) {
  // The last argument hides the image until its sprite is there.
  SpriteManager::GetAsync(content_, lifetime_, "Icons/Large", "Large", &image_, {}, true);
  EXPECT_FALSE(image_.Enabled());
  Step();
  EXPECT_TRUE(image_.Enabled());
  EXPECT_EQ(image_.Object().Size().x, 90);

  // Both loads are under way at once, and the image must end up with the sprite asked for last.
  SpriteManager::GetAsync(content_, lifetime_, "Icons/Small", "Small", &image_);
  SpriteManager::GetAsync(content_, lifetime_, "Icons/Large", "Large", &image_);
  Step();
  EXPECT_EQ(image_.GetSprite()->Name(), "Large");
}

TEST_F(AssetManagersTest, AMissingImageOrSpriteIsLogged) {
  Testing::ExpectErrorLog("sprite load start image null error : A");
  Testing::ExpectErrorLog("sprite load end sprite null error : B");
  Testing::ExpectErrorLog("sprite load end image null error : Large");
  // Handed to each load below, so the test fails if a callback runs without both a sprite and an
  // image.
  const auto never = [](const SpritePtr&) { FAIL(); };
  // Without an image, no load starts and there is no status.
  EXPECT_FALSE(SpriteManager::GetAsync(content_, lifetime_, "Icons/Small", "A", nullptr, never));
  // The asset exists but holds no sprite called "B"; the image stays enabled.
  SpriteManager::GetAsync(content_, lifetime_, "Icons/Small", "B", &image_, never);
  Step();
  EXPECT_TRUE(image_.Enabled());
  SpriteManager::GetAsync(content_, lifetime_, "Icons/Large", "Large", &image_, never);
  // The image goes while its sprite is still loading, so the load has to notice this when it ends.
  image_.Object().DestroyNow();
  Step();
}

TEST_F(AssetManagersTest, TheContentSystemTellsWhileALoadIsOnItsWayWhetherOrNotItsHandleIsKept) {
  auto& content = ContentSystem::Current();
  EXPECT_FALSE(content.IsLoading());
  const auto kept = content.Load<Sprite>("Icons/Large");
  // This handle is dropped at once, yet its load must count as well.
  content.Load<Sprite>("Icons/Small");
  int frames = 0;
  // The limit of 60 frames makes a load that never ends fail the test instead of hanging it.
  for (; content.IsLoading() && frames < 60; ++frames) Step();
  EXPECT_GT(frames, 0);
  EXPECT_FALSE(content.IsLoading());
  EXPECT_TRUE(kept.IsDone());
}

// Its index, the check of its content against its name and the asset's own file are read on workers: a frame that waited for
// the disk would stand still for as long as it took. The load still takes a single frame.
TEST_F(AssetManagersTest, AStoredBundleIsOpenedCheckedAndReadFromOnWorkers) {
  // The first measurement's own reading falls into the difference too, so the limit below is a
  // tenth of the note's 400,000 bytes and not zero.
  const std::int64_t before = BytesReadByThisThread();
  const auto note = ContentSystem::Current().Load<std::string>("Notes/Long");
  Step();
  // Asserted, not expected, as the lines below read through the result.
  ASSERT_TRUE(note.IsDone());
  ASSERT_TRUE(note.Result());
  EXPECT_EQ(note.Result()->size(), 400'000u);
  EXPECT_LT(BytesReadByThisThread() - before, 40'000) << "The game thread read the bundle.";
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::ContentDelivery
