#include <fstream>
#include <numbers>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Bundle.h"
#include "Engine/Content/ContentSystem.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleSounds.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

/// Serves one bundle, stored in the data folder, for every location.
class StoredBundles final : public IBundleProvider {
 public:
  explicit StoredBundles(std::filesystem::path file) : file_(std::move(file)) {}

  Task<std::shared_ptr<IBundleResource>> Provide(BundleLocation, std::function<void(std::int64_t)>, OnOpen onOpen) override {
    auto opened = std::make_shared<Opened>(std::make_unique<FileStream>(file_));
    onOpen(opened);
    co_return opened;
  }
  void Release(const BundleLocation&, IBundleResource*) override {}
  [[nodiscard]] std::int64_t ComputeSize(const BundleLocation&) const override { return 0; }
  bool DeleteStored(const std::function<bool(const std::string&)>&) override { return true; }

 private:
  struct Opened final : IBundleResource {
    explicit Opened(std::unique_ptr<ISeekableStream> stream) : bundle(std::move(stream)) {}
    Bundle* GetAssetBundle() override { return &bundle; }
    Bundle bundle;
  };

  std::filesystem::path file_;
};

class ContentSystemTest : public Testing::EngineTest {
 protected:
  ContentSystemTest() {
    const FileSet files{
        {"Sounds/Click.wav", Testing::SampleWav(0.5F, 1000)},
        {"Sounds/Broken.wav", "RIFF, but nothing of a sound"},
        {"Sounds/Note.txt", "beside the sounds"},
    };
    const auto file = dataFolder_.Path() / "sounds.bundle";
    std::ofstream(file, std::ios::binary) << Bundle::Pack(files);
    content_.SetProvider(std::make_unique<StoredBundles>(file));
    content_.AddLocator(std::make_shared<const Catalog>(
        "Sounds", "https://host/catalog.json",
        R"({"format":1,"bundles":[{"file":"sounds.bundle","size":1,"addresses":["Sounds/Click","Sounds/Broken","Sounds/Note"]}]})"));
  }

  /// Steps until the load is done, and answers in how many frames.
  int FramesUntilDone(const OperationHandle& load) {
    int frames = 0;
    for (; !load.IsDone() && frames < 60; ++frames) Step();
    return frames;
  }

  ContentSystem& content_ = ContentSystem::Current();
};

// A worker reads the sound's bytes as its bundle opens and another decodes them; the clip comes in a later frame than the text.
TEST_F(ContentSystemTest, ASoundIsDecodedAsideAfterTheFrameThatReadsIt) {
  const auto sound = content_.Load<AudioClip>("Sounds/Click");
  const auto text = content_.Load<std::string>("Sounds/Note");
  const int textFrames = FramesUntilDone(text);
  ASSERT_TRUE(text.Result());
  EXPECT_FALSE(sound.IsDone()) << "The sound was decoded in the frame that read it.";
  EXPECT_EQ(FramesUntilDone(sound), 1) << "after " << textFrames << " frames for the text";
  ASSERT_FALSE(sound.IsFailed()) << MessageOf(sound.Exception());
  const AudioClipPtr& clip = sound.Result();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Click");
  EXPECT_NEAR(clip->Length(), 0.5, 0.01);
  EXPECT_NEAR(clip->At(clip->Frames() / 2).left, 1000 * std::numbers::sqrt2 / 2, 2);
}

// A decoding that throws on its worker fails its load, with the file's name, rather than leaving it waiting.
TEST_F(ContentSystemTest, ASoundThatCannotBeDecodedFailsItsLoad) {
  const auto sound = content_.Load<AudioClip>("Sounds/Broken");
  FramesUntilDone(sound);
  ASSERT_TRUE(sound.IsDone());
  EXPECT_TRUE(sound.IsFailed());
  EXPECT_THAT(MessageOf(sound.Exception()), testing::HasSubstr("Broken cannot be decoded"));
  EXPECT_FALSE(sound.Result());
  EXPECT_TRUE(Testing::WasLogged("Load Sounds/Broken: Broken cannot be decoded"));
}

}  // namespace
}  // namespace Vorlan::Engine
