/*
 * Points a video thumbnail at a local server and checks the addresses it asks for and opens, and
 * whether a picture ends up in its image. Load sets the id, waits for a further request to reach
 * the server and steps on so that the answer is handled; only then can HasPicture be read.
 */
#include "Engine/Net/HttpClient.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Common/View/VideoThumbnail.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Server/LocalServer.h"

namespace Vorlan::Presentation::Common::View {
namespace {

constexpr std::string_view Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="9"/>)";

class VideoThumbnails : public Testing::EngineTest {
 protected:
  VideoThumbnails() { thumbnail_.Construct(settings_, Engine::HttpClient::Current()); }

  /// Waits for the thumbnail's request to be answered and handled.
  void Load(std::string_view id) {
    thumbnail_.SetVideoId("紹介映像", id);
    const std::size_t before = server_.Requests().size();
    ASSERT_TRUE(robot_.StepUntil([&] { return server_.Requests().size() > before; }));
    Step(5);
  }
  [[nodiscard]] bool HasPicture() const { return image_.GetSprite() != nullptr; }

  // The order of these members matters: the settings take the server's address, and the image is
  // looked up inside the thumbnail built before it.
  Testing::LocalServer server_;
  Config::Global settings_{Testing::SampleSettings(server_.Url())};
  VideoThumbnail& thumbnail_ = Build<VideoThumbnail>(R"(<Button component="VideoThumbnail">
    <Image id="thumbnailImage"/><Label id="titleText"/></Button>)");
  Engine::Image& image_ = *Engine::Handle(thumbnail_.Object().GetComponentInChildren<Engine::Image>(Engine::Inactive::Include));
};

TEST_F(VideoThumbnails, TheIdIsEncodedInThePageAndThePicture) {
  server_.Serve("/vi/a b&v=1/hqdefault.jpg", {.body = std::string(Picture)});
  std::string tapped;
  thumbnail_.OnTapped().Subscribe(lifetime_, [&](const std::string& url) { tapped = url; });
  Load("a b&v=1");
  EXPECT_EQ(server_.Requests().back().target, "/vi/a%20b%26v%3D1/hqdefault.jpg");
  EXPECT_TRUE(HasPicture());
  thumbnail_.Object().Require<Engine::Button>().Click();
  // Left unencoded, the id's "&v=1" would end the value and add a second v parameter to the query.
  EXPECT_EQ(tapped, server_.Url("/watch?v=a%20b%26v%3D1"));
}

TEST_F(VideoThumbnails, AnAnswerThatIsNoPictureLeavesItEmpty) {
  for (const auto& [body, status] : {std::pair("\xff\xd8\xff\xe0 not for us", 200), std::pair("<html>gone</html>", 404)}) {
    SCOPED_TRACE(status);
    server_.Serve("/vi/x/hqdefault.jpg", {.body = body, .status = status});
    // Both rounds use the same id and Load waits for a new request, so a failed answer must not
    // keep the id from being asked for again.
    Load("x");
    EXPECT_FALSE(HasPicture());
  }
  EXPECT_TRUE(Testing::WasLogged("no picture"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Common::View
