#include "Engine/Ui/Canvas.h"
#include "Engine/Web/WebPage.h"
#include "Engine/Web/WebView.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Server/LocalServer.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using Testing::LocalServer;

std::string Repeat(std::string_view part, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += part;
  return text;
}

/// A page that is one link from edge to edge.
LocalServer::Answer LinkTo(const std::string& target) {
  return {fmt::format(R"(<a href="{}" style="display:block;height:700px">リンク</a>)", target)};
}

class WebViewTest : public Testing::EngineTest {
 protected:
  WebViewTest() {
    view_.SetTrustedOrigin(server_.Url("/"));
    view_.AddCustomHeader("User-hash", "secret");
    view_.OnMessage().Subscribe(lifetime_, [this](const std::string& message) { messages_.push_back(message); });
    view_.SetVisibility(true);
  }

  void Load(const std::string& url) {
    view_.LoadURL(url);
    Step(3);
  }
  void TapPage() {
    robot_.TapAt({600, 400});
    Step(3);
  }

  LocalServer server_;
  LocalServer stranger_;
  WebView& view_ = Build<WebView>(R"(<Canvas><WebView anchor="fill"/></Canvas>)");
  std::vector<std::string> messages_;
};

TEST_F(WebViewTest, FollowsLinksWithItsHeadersAndHearsMessages) {
  server_.Serve("/news/list", LinkTo("detail"));
  server_.Serve("/news/detail", LinkTo("message:%7B%7D"));
  Load(server_.Url("/news/list"));
  TapPage();
  TapPage();
  EXPECT_EQ(server_.Requests().at(1).headers.at("User-hash"), "secret");
  EXPECT_THAT(messages_, ElementsAre("%7B%7D"));
}

// Nor does a file on the trusted site that a stranger's page links to, which would tell the stranger who the player is.
TEST_F(WebViewTest, AStrangerGetsNoHeadersAndIsNotHeard) {
  stranger_.Serve("/", {fmt::format(R"(<img src="{}"><a href="message:spend" style="display:block;height:700px">a</a>)",
                                    server_.Url("/who.svg"))});
  Load(stranger_.Url("/"));
  TapPage();
  EXPECT_FALSE(stranger_.Requests().at(0).headers.contains("User-hash"));
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_FALSE(server_.Requests().at(0).headers.contains("User-hash"));
  EXPECT_THAT(messages_, ElementsAre());
}

TEST_F(WebViewTest, AHeardSiteIsListenedToAndStillGetsNoHeaders) {
  view_.AddMessageOrigin(stranger_.Url("/news"));
  stranger_.Serve("/", LinkTo("message:Gacha"));
  Load(stranger_.Url("/"));
  TapPage();
  EXPECT_FALSE(stranger_.Requests().at(0).headers.contains("User-hash"));
  EXPECT_THAT(messages_, ElementsAre("Gacha"));
}

TEST_F(WebViewTest, OnlyWebLinksToOtherSitesReachTheBrowser) {
  std::vector<std::string> opened;
  Browser::Current().OnOpened().Subscribe(lifetime_, [&](const std::string& url) { opened.push_back(url); });
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://example.com/a"}) {
    server_.Serve("/", LinkTo(link));
    Load(server_.Url("/"));
    TapPage();
  }
  EXPECT_THAT(opened, ElementsAre("https://example.com/a"));
}

TEST_F(WebViewTest, PaintsLinkedStylesAndPicturesAfterARetry) {
  Load(server_.Url("/"));
  server_.Serve("/", {R"(<link rel="stylesheet" href="a.css"><img src="a.svg"><img src="bad.png">)"});
  server_.Serve("/a.css", {"@import url(a.css); html { background: #00f }"});
  server_.Serve(
      "/a.svg",
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><path d="M0 0h200v200H0z" fill="#f00"/></svg>)"});
  server_.Serve("/bad.png", {"no picture"});
  robot_.Tap("再読み込み");
  Step(4);
  const Bitmap shot = host_.Screenshot();
  EXPECT_EQ(shot.At(100, 100).ToHtml(), "#FF0000");
  EXPECT_EQ(shot.At(600, 600).ToHtml(), "#0000FF");
  EXPECT_EQ(server_.Requests().back().headers.at("User-hash"), "secret");
}

// A page shows without the files that pass its budget: a few small files took gigabytes once they were unpacked.
TEST_F(WebViewTest, APageShowsWithoutTheFilesThatPassItsBudget) {
  server_.Serve("/", {R"(<link rel="stylesheet" href="big.css"><img src="a.svg">)"});
  server_.Serve("/big.css", {"html { background: #00f } /*" + std::string(5 << 20, ' ') + "*/"});
  server_.Serve(
      "/a.svg",
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><path d="M0 0h200v200H0z" fill="#f00"/></svg>)"});
  Load(server_.Url("/"));
  const Bitmap shot = host_.Screenshot();
  EXPECT_EQ(shot.At(100, 100).ToHtml(), "#FF0000");
  EXPECT_EQ(shot.At(600, 600).ToHtml(), "#FFFFFF");
}

TEST_F(WebViewTest, AHiddenOverflowClipsItsContentToItsRoundedBoxAndNothingAfterIt) {
  server_.Serve("/", {R"(<body style="margin:0;background:#00f">
    <div style="overflow:hidden;width:200px;height:200px;border-radius:60px">
      <div style="width:600px;height:600px;background:#f00"></div>
    </div>
    <div style="width:600px;height:100px;background:#0f0"></div>
  </body>)"});
  Load(server_.Url("/"));
  const Bitmap shot = host_.Screenshot();
  EXPECT_EQ(shot.At(100, 100).ToHtml(), "#FF0000");
  EXPECT_EQ(shot.At(5, 5).ToHtml(), "#0000FF");      // outside the rounded corner
  EXPECT_EQ(shot.At(400, 100).ToHtml(), "#0000FF");  // beyond the box's right edge
  EXPECT_EQ(shot.At(400, 250).ToHtml(), "#00FF00");  // drawn after the clip has gone
}

// litehtml lays out an element within its parent's call: 20,000 nested elements overflowed the stack.
TEST_F(WebViewTest, APageTooDeepToLayOutShowsAsAFailure) {
  std::vector<std::string> loaded;
  view_.OnLoaded().Subscribe(lifetime_, [&](const std::string& url) { loaded.push_back(url); });
  server_.Serve("/deep", {Repeat("<div>", 20000)});
  Load(server_.Url("/deep"));
  robot_.Wait("再読み込み");
  EXPECT_THAT(loaded, ElementsAre());
}

TEST_F(WebViewTest, MarginsAreScreenPixels) {
  Step();
  view_.SetMargins(100, 10, 34, 40);
  Step();
  EXPECT_EQ(ScreenRect(view_.Object().Child(0)), (Rect{100, 40, 1200, 700}));
}

// The payment notice ended "…ありませ / ん。" when the page broke lines by a rule of its own.
TEST(WebPage, BreaksLinesAsAWrappedLabelDoes) {
  WebPage page(R"(<body style="margin:0;font:20px/30px 'M PLUS 2'">あいうえおか</body>)", {100, 60}, nullptr);
  const Bitmap shot = page.Paint({0, 0, 100, 60}, 1);
  const auto inked = [&](int left, int right) {
    for (int y = 30; y < 60; ++y) {
      for (int x = left; x < right; ++x) {
        if (shot.At(x, y).r < 0.5f) return true;
      }
    }
    return false;
  };
  EXPECT_EQ(page.Height(), 60);
  EXPECT_TRUE(inked(40, 60));  // "えおか" on the second line, not "か" alone.
  EXPECT_FALSE(inked(60, 100));
}

// A link is found by any words that it holds, as a flow finds it, where a tap on its middle follows it.
TEST(WebPage, FindsALinkByTheWordsThatItHolds) {
  WebPage page(R"(<body style="margin:0;font:20px/30px 'M PLUS 2'"><p>前置き</p>
                  <a href="first" style="display:block"><small>3/25</small> ようこそ</a>
                  <a href="second" style="display:block">見に行く</a></body>)",
               {400, 300}, nullptr);
  for (const auto& [words, link] : {std::pair{"ようこそ", "first"}, std::pair{"見に行く", "second"}}) {
    const auto area = page.LinkHolding(words);
    ASSERT_TRUE(area) << words;
    EXPECT_EQ(page.LinkAt(area->Center()), link);
  }
  EXPECT_FALSE(page.LinkHolding("前置き"));
}

// Markup that the parser nests less deeply than it is written is laid out; what it nests deeper than the engine can lay out is
// refused, however its tags hide the depth.
TEST(WebPage, RefusesOnlyWhatNestsTooDeep) {
  const std::pair<std::string, bool> cases[] = {
      {Repeat("<div>", 200), true},
      {Repeat("<p>a", 2000), true},
      {"<ul>" + Repeat("<li>a", 2000), true},
      {"<table>" + Repeat("<tr><td>a", 2000), true},
      {"<svg>" + Repeat("<rect/>", 2000) + "</svg>", true},
      {Repeat("<script>'<div>'</script><style>/*<div>*/</style>", 2000), true},
      {Repeat("<div>", 300), false},
      {Repeat("<div>", 1'000'000), false},
      {Repeat("<b><div></b>", 300), false},
      {"<svg>" + Repeat("<div/>", 2000), false},
      {Repeat("<table><td>", 200), false},
      {Repeat("<!--x--!><div>", 300), false},
      {Repeat("<div title='>'>", 300), false},
      {Repeat("<1<div>", 300), false},
  };
  for (const auto& [html, isLaidOut] : cases) {
    bool isRefused = false;
    try {
      WebPage(html, {400, 300}, nullptr);
    } catch (const Failure&) {
      isRefused = true;
    }
    EXPECT_EQ(isRefused, !isLaidOut) << html.substr(0, 60);
  }
}

}  // namespace
}  // namespace Vorlan::Engine
