/*
 * Plays a sample clip through VideoClipPlayers and its loaders, stepping frames by hand. The
 * fixture mounts the clip and offers an inactive image as a template, of which the players show a
 * clone. A test prepares a loader, waits for its clip, and only then plays, skips or disposes. The
 * later tests turn to the loaders themselves: their states, and what they answer or refuse.
 */
#include "Engine/Content/ContentSystem.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/UiTest.h"
#include "ZqLibrary/Movie/VideoClipPlayers.h"

namespace Vorlan::ZqLibrary::Movie {
namespace {

using namespace Engine;

class Movies : public Testing::UiTest {
 protected:
  Movies() {
    Testing::MountContent({{"Cutin.mp4", Assets::Read("Movie/Sample.mp4").value()}});
    Show(R"(<Object name="Frame"><Image name="Screen" active="false"/></Object>)");
    players_.emplace(Find("Frame"));
    players_->SetTargetTexture(Find("Frame").Child(0).Require<Image>());
  }

  // Recording starts before the request so that an early answer is not missed. A failed wait ends
  // only this helper, not the test that called it.
  void Prepare() {
    const auto& prepared = Record(players_->OnPrepared());
    players_->Prepare(loader_);
    ASSERT_TRUE(robot_.StepUntil([&] { return !prepared.empty(); }));
  }

  // Looks up the clone rather than the template, so it is of use only after Prepare and before
  // disposal.
  bool IsShown() { return Find<Image>("Screen(Clone)").Enabled(); }

  // Made before the constructor's body mounts Cutin.mp4, which is needed only once a test starts a
  // load.
  MovieLoaderPtr loader_ = std::make_shared<MovieContentLoader>(Engine::ContentSystem::Current(), "Cutin");
  // Optional so that a test can destroy the players and still inspect the loader; declared after
  // it, they are also destroyed first.
  std::optional<VideoClipPlayers> players_;
};

TEST_F(Movies, AMovieShowsWhileItPlaysAndEndsUnlessItLoops) {
  const auto& ended = Record(players_->OnEnded());
  Prepare();
  EXPECT_FALSE(IsShown());
  const auto length = static_cast<float>(loader_->VideoClip()->Length());

  players_->Play(loader_);
  EXPECT_TRUE(IsShown());
  StepSeconds(length + 0.1F);
  EXPECT_EQ(ended.size(), 1U);
  EXPECT_FALSE(IsShown());

  // Looping, the clip runs for its whole length without a second end. Skip is then logged as being
  // handled as a stop, and that raises the count to 2.
  players_->Play(loader_, true, 2);
  StepSeconds(length);
  EXPECT_EQ(ended.size(), 1U);
  players_->Skip(loader_);
  EXPECT_TRUE(Testing::WasLogged("Stopとして処理します"));
  EXPECT_EQ(ended.size(), 2U);
  EXPECT_FALSE(players_->IsPlaying(loader_));
}

TEST_F(Movies, APlayerMayBeDisposedByItsOwnEnd) {
  Prepare();
  // The handler disposes the players from inside their own notification. The optional still holds
  // the object, so the later calls reach a disposed player, not a destroyed one.
  players_->OnEnded().Subscribe(lifetime_, [&] { players_->Dispose(); });
  players_->Play(loader_);
  players_->Skip(loader_);
  players_->Play(loader_);
  Step();
  EXPECT_FALSE(players_->IsPlaying(loader_));
  // Only the template is left under the frame; the clone has gone.
  EXPECT_EQ(Find("Frame").ChildCount(), 1);
  EXPECT_EQ(loader_->VideoClip(), nullptr);
}

// A player disposed before its clip has come leaves the loader to finish, for the next player; one disposed with its clip
// discards the loader for good.
TEST_F(Movies, DisposingBeforeTheClipHasComeLeavesTheLoaderToTheNextPlayer) {
  players_->Prepare(loader_);
  // The clip has not come yet, so this only logs that Prepare is needed.
  players_->Play(loader_);
  EXPECT_TRUE(Testing::WasLogged("Prepareが必要です"));
  players_->Dispose(loader_);
  ASSERT_TRUE(robot_.StepUntil([&] { return loader_->LoadState() == LoadState::LoadCompleted; }));
  Prepare();
  EXPECT_EQ(loader_->LoadState(), LoadState::LoadCompleted);

  players_.reset();
  EXPECT_EQ(loader_->LoadState(), LoadState::Discarded);
  // A discarded loader must log and not answer; an answer here would fail the test.
  loader_->Load(lifetime_, [](const auto&) { ADD_FAILURE(); });
  EXPECT_TRUE(Testing::WasLogged("MovieContentLoader: Cutin is already discarded"));
}

// A video built into the app counts as loaded only once its answer has run; a downloaded one before.
TEST_F(Movies, ALoadAskedForByItsOwnAnswerIsRefused) {
  const struct {
    MovieLoaderPtr loader;
    const char* warning;
  } cases[] = {
      {std::make_shared<MovieResourceLoader>("Movie/Sample"), "MovieResourceLoader: Movie/Sample is already loading"},
      {std::make_shared<MovieContentLoader>(Engine::ContentSystem::Current(), "Cutin"),
       "MovieContentLoader: Cutin is already load completed"},
  };
  for (const auto& [loader, warning] : cases) {
    int answers = 0;
    loader->Load(lifetime_, [&, loader](const VideoClipPtr&) {
      ++answers;
      loader->Load(lifetime_, [&](const VideoClipPtr&) { ++answers; });
    });
    ASSERT_TRUE(robot_.StepUntil([&] { return answers > 0; }));
    // One more frame gives a wrongly accepted second load the chance to answer and push the count
    // to 2.
    Step();
    EXPECT_EQ(answers, 1) << warning;
    EXPECT_TRUE(Testing::WasLogged(warning)) << warning;
    EXPECT_EQ(loader->LoadState(), LoadState::LoadCompleted) << warning;
  }
}

TEST_F(Movies, AnAddressCannotLeaveItsFolder) {
  std::vector<bool> found;
  MovieResourceLoader builtIn("Movie/Sample");
  MovieResourceLoader outside("../assets/Movie/Sample");
  MovieContentLoader remote(Engine::ContentSystem::Current(), "../Cutin");
  for (IMovieLoader* loader : std::initializer_list<IMovieLoader*>{&builtIn, &outside, &remote})
    loader->Load(lifetime_, [&](const VideoClipPtr& clip) { found.push_back(clip != nullptr); });
  // The loaders and the list are locals used by pending answers, so the frames must run before the
  // test returns. A refused address still answers, with a null clip, hence three entries.
  Step(5);
  EXPECT_THAT(found, testing::ElementsAre(true, false, false));
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::Movie
