#include "Debug/CheckScenes/CheckScenes.h"

#include "App/SequentialExecutor/Executions.h"
#include "Config/Global.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Video/VideoPlayer.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Debug::CheckScenes {

VORLAN_COMPONENT(RewardAdTest);
VORLAN_COMPONENT(AssetLoadTest);
VORLAN_COMPONENT(MovieTest);
VORLAN_COMPONENT(ScenarioTest);

void LoadSpriteByPath(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& path, Engine::Image& image) {
  const std::size_t slash = path.rfind('/');
  // The default path of AssetLoadTest ends in "/Unit_MainView_1048003201", so that last part
  // becomes the sprite name. A path with no slash serves as both atlas path and sprite name.
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  ZqLibrary::ContentDelivery::SpriteManager::GetAsync(content, lifetime, path, name, &image, {}, true, 0);
}

void RewardAdTest::Start() {
  // The callbacks are set before Initialize so that whatever it reports already reaches the log.
  rewardUtility_->SetCallbacks({
      .prepareSucceeded =
          [this](const std::string& unitId, bool isManualMode) {
            Report(Format("広告準備完了: {0}, 手動モード: {1}", unitId, isManualMode ? "True" : "False"));
          },
      .prepareFailed =
          [this](const std::string& unitId, int code, const std::string& message) {
            Report(Format("広告準備失敗: {0}, エラーコード: {1}, メッセージ: {2}", unitId, code, message), true);
          },
      .playStarted = [this](const std::string& unitId,
                            const std::string& network) { Report("動画再生開始: " + unitId + ", ネットワークキー: " + network); },
      .playFinished = [this](
                          const std::string& unitId,
                          const std::string& network) { Report("動画再生完了: " + unitId + ", ネットワークキー: " + network); },
      .playFailed =
          [this](const std::string& unitId, const std::string& network) {
            Report("動画再生失敗: " + unitId + ", ネットワークキー: " + network, true);
          },
      .closed =
          [this](const std::string& unitId, const std::string& network, bool isRewarded) {
            Report(Format("広告終了: {0}, ネットワークキー: {1}, 報酬付与: {2}", unitId, network, isRewarded ? "True" : "False"));
            // A rewarded closing writes two lines, and as the log grows upwards this one ends up
            // above the closing line.
            if (isRewarded) Report("報酬が付与されました: " + unitId + ", ネットワークキー: " + network);
          },
  });
  // Without a configured unit id the placeholder is passed on, so the log shows which id
  // Initialize was called with.
  const std::string unitId = rewardUtility_->UnitId().empty() ? PlaceholderUnitId : rewardUtility_->UnitId();
  Report("Initialize: " + unitId);
  rewardUtility_->Initialize(unitId);
  loadButton_->OnClick().Subscribe(lifetime_, [this] {
    Report("Load: 実行");
    rewardUtility_->Load();
  });
  showButton_->OnClick().Subscribe(lifetime_, [this] {
    // An ordinary show does nothing until an advert is prepared. The force button below skips this
    // check, to try Play in any state.
    if (!rewardUtility_ || !rewardUtility_->IsPrepared()) return;
    Report("Play: 実行");
    rewardUtility_->Play();
  });
  forceButton_->OnClick().Subscribe(lifetime_, [this] {
    Report("強制的に動画を再生");
    rewardUtility_->Play();
  });
}

void RewardAdTest::OnDestroy() {
  if (rewardUtility_) rewardUtility_->Dispose();
}

void RewardAdTest::Report(const std::string& line, bool isFailure) {
  isFailure ? Log::Error("RewardAdTest: {}", line) : Log::Info("RewardAdTest: {}", line);
  Write(line);
}

void RewardAdTest::Write(const std::string& line) {
  // Without a clock, which Construct supplies, the line is written with no time in front.
  const std::string time = clock_ ? clock_->Now().ToString("HH:mm:ss") + " " : std::string();
  logText_->SetText(time + line + "\n" + logText_->Text());
}

void AssetLoadTest::Awake() {
  urlText_->SetText(config_->AssetDefaultUrl());
  inputField_->SetText(DefaultPath);
  spriteLoadButton_->OnClick().Subscribe(lifetime_, [this] { LoadSprite(); });
  templateLoadButton_->OnClick().Subscribe(lifetime_, [this] { LoadTemplate(); });
  replaceUrlButton_->OnClick().Subscribe(lifetime_, [this] { ReplaceUrl(); });
}

void AssetLoadTest::LoadSprite() {
  templateParentObject_->SetActive(false);
  image_->Object().SetActive(true);
  LoadSpriteByPath(*content_, lifetime_, inputField_->Text(), *image_);
}

void AssetLoadTest::LoadTemplate() {
  image_->Object().SetActive(false);
  templateParentObject_->SetActive(true);
  // The path is read when the button is pressed, so later typing does not affect a load under way.
  ZqLibrary::ContentDelivery::ObjectTemplateManager::GetAsync(
      *content_, lifetime_, inputField_->Text(), 0, [this](const ZqLibrary::ContentDelivery::ObjectTemplateAsset& asset) {
        if (!asset) return;
        // The previous instance is removed only once the new asset has arrived. A failed load
        // returns above and leaves the old one in place.
        templateParentObject_->DestroyChildren();
        asset->Instantiate(*templateParentObject_);
      });
}

void AssetLoadTest::ReplaceUrl() {
  const std::string from = config_->AssetDefaultUrl();
  const std::string to = config_->GetAssetBundleUrl(ReplacementVersion);
  // The callback runs for later requests, after this method has returned, so it holds its own
  // copies of both addresses. Only the first occurrence of the default address is replaced, and a
  // request without it passes through unchanged.
  content_->SetRequestOverride([from, to](const std::string& url) {
    std::string rewritten = url;
    if (const std::size_t at = rewritten.find(from); at != std::string::npos) rewritten.replace(at, from.size(), to);
    return rewritten;
  });
  urlText_->SetText(to);
}

void MovieTest::Awake() {
  // The player is made in Awake because Start subscribes to it and prepares both films on it.
  moviePlayer_ = std::make_unique<ZqLibrary::Movie::IMoviePlayer>(Object());
  moviePlayer_->SetTargetTexture(*rawImage_);
  sequentialExecutor_.OnCompleted().Subscribe(lifetime_, [this] { Write("All Done"); });
  playButton_->OnClick().Subscribe(lifetime_, [this] { Play(); });
}

void MovieTest::Start() {
  moviePlayer_->OnPrepared().Subscribe(lifetime_, [this](Engine::VideoPlayer* player) {
    // A missing player or clip is written as an empty name instead of being dereferenced.
    Write("Prepared : " + (player && player->Clip() ? player->Clip()->Name() : std::string()));
  });
  moviePlayer_->Prepare(movie0052_);
  moviePlayer_->Prepare(movie0053_);
}

void MovieTest::OnDestroy() {
  if (moviePlayer_) moviePlayer_->Dispose();
}

void MovieTest::Play() {
  using App::SequentialExecutor::MoviePlayExecution;
  // Both executions refer to the same player, so the films share one target image, and each press
  // of the button registers the pair again.
  sequentialExecutor_.Register(std::make_shared<MoviePlayExecution>(*moviePlayer_, movie0052_), 0);
  sequentialExecutor_.Register(std::make_shared<MoviePlayExecution>(*moviePlayer_, movie0053_), 0);
  sequentialExecutor_.AutoUpdate(Loop());
}

void MovieTest::Write(const std::string& line) {
  Log::Info("{}", line);
  logText_->SetText(line + "\n" + logText_->Text());
}

void DummyLoading::Show() {
  // The handle is tested first, so the call does nothing when there is no object behind it.
  if (loadingObject_) loadingObject_->SetActive(true);
}

void DummyLoading::Hide() {
  if (loadingObject_) loadingObject_->SetActive(false);
}

void DummyErrorMessage::Show(const std::string& title, const std::string& message) {
  Log::Error("タイトル：{} メッセージ：{}", title, message);
  // Whoever waits on OnClose goes on without a button press. The timer is bound to this object's
  // lifetime because its callback uses closed_.
  loop_.Timer(1).Subscribe(lifetime_, [this] { closed_.OnNext(); });
}

void DummySceneTransition::LoadScene(const std::string& sceneName, const std::any&) {
  // Only the story scene is loaded additively. A single load would replace the test scene, and
  // with it the story player that is running the story. The scene parameter is ignored.
  const bool isStory = sceneName == App::Scenario::Const::ScenarioSceneName;
  isTransitioning_ = true;
  try {
    scenes_.Load(sceneName, isStory ? Engine::LoadMode::Additive : Engine::LoadMode::Single);
  } catch (...) {
    // The flag must also be cleared on failure, or IsTransitioning would go on reporting a change
    // that has ended.
    isTransitioning_ = false;
    throw;
  }
  isTransitioning_ = false;
}

void ScenarioTest::Awake() {
  inputField_->SetText(DefaultLabel);
  loadingObject_->SetActive(false);
  startButton_->OnClick().Subscribe(lifetime_, [this] { StartStory(); });
}

void ScenarioTest::StartStory() {
  if (adventure_) return;  // One story at a time; the scene starts afresh when it ends.
  // The story player is given these helpers by reference, so they have to exist before it. It is
  // also the last member declared, so it is destroyed before them.
  loading_ = std::make_unique<DummyLoading>(*loadingObject_);
  transition_ = std::make_unique<DummySceneTransition>(*scenes_);
  errorMessage_ = std::make_unique<DummyErrorMessage>(Loop());
  adventure_ =
      std::make_unique<App::Scenario::AdventureManager>(GetStage(), *loading_, *errorMessage_, soundPlayer_, *transition_);

  App::Scenario::Parameter parameter;
  parameter.ScenarioParameters.Enqueue(
      {.ScenarioType = App::Scenario::ScenarioType::BeforeStory, .ScenarioLabel = inputField_->Text()});
  // Naming this scene as the next one loads it again after the story, in single mode, which gives
  // a new component with no story player and so allows another start.
  parameter.NextScene = SceneName;
  parameter.Timing = App::Scenario::ScenarioPlayTiming::Start;
  adventure_->PlayScenarios(std::move(parameter));
}

}  // namespace Vorlan::Debug::CheckScenes
