/*
 * Runs one story on screen, between the story engine and the scene's controls. `AdventureProcess`
 * loads the chapters, jumps to the label and waits for the engine to end, while `Update` drives
 * the engine frame by frame. The engine gets the scene as its stage, whose methods set pictures,
 * text and sound; the buttons act on the engine and not on the stage. Pictures may come later than
 * they are asked for, so the background and each figure keep a flag and a lifetime for the load
 * under way.
 */
#include "App/Scenario/ScenarioScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "App/Sound/ISoundPlayer.h"
#include "Core/FrameLoop.h"
#include "Core/Text.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::App::Scenario {

using Engine::Story::UiStatus;

// The angle runs downwards and `fmod` keeps its sign, so a negative one is raised by 360 for
// display. At speed 90, a step of 0.1 seconds from 0 gives -9, shown as 351; from -355 it gives
// -364, which wraps to -4 and is shown as 356.
void RotationObject::Update() {
  angle_ = std::fmod(angle_ - rotationSpeed_ * Loop().DeltaTime(), 360.0F);
  Object().SetLocalRotation(angle_ < 0 ? angle_ + 360 : angle_);
}

void MenuAnimation::Start() {
  // The panel must stand in its open position here, as both ends of the slide are reckoned from
  // this value.
  openX_ = menuPanel_->AnchoredPosition().x;
  menuButton_->Object().SetLocalScale(Vector3{-1, 1, 1});  // Mirrored while open.
  menuButton_->OnClick().Subscribe(lifetime_, [this] { Toggle(); });
}

void MenuAnimation::Toggle() {
  isOpen_ = !isOpen_;
  menuButton_->Object().SetLocalScale(Vector3{isOpen_ ? -1.0F : 1.0F, 1, 1});
  // Starting from the present position lets a tap in mid-slide turn the panel round without a
  // jump. With an open position of 0 and a width of 300, the closed position is 250.
  from_ = menuPanel_->AnchoredPosition().x;
  // Closed, only the menu button stays on screen.
  to_ = isOpen_ ? openX_ : openX_ + menuPanel_->Size().x - 50;
  elapsed_ = 0;  // Stops the slide under way and starts the new one from where it stands.
}

void MenuAnimation::Update() {
  // `elapsed_` starts out equal to `Seconds`, so nothing moves before the first toggle.
  if (elapsed_ >= Seconds) return;
  elapsed_ = std::min(Seconds, elapsed_ + Loop().DeltaTime());
  // Goes from 0 to 1, slow at both ends: 0.125 seconds give about 0.15, 0.25 give 0.5. As
  // `elapsed_` is capped at `Seconds`, the last step gives 1 and the panel lands on `to_`.
  const float eased = -(std::cos(std::numbers::pi_v<float> * elapsed_ / Seconds) - 1) / 2;
  menuPanel_->SetAnchoredX(from_ + (to_ - from_) * eased);
}

void ModalScenarioSkip::Awake() {
  // Closing hides the dialog before the callback runs; skipping only runs its callback.
  closeButton_->OnClick().Subscribe(lifetime_, [this] {
    Object().SetActive(false);
    if (onClose_) onClose_();
  });
  skipButton_->OnClick().Subscribe(lifetime_, [this] {
    if (onSkip_) onSkip_();
  });
}

void ModalScenarioSkip::Initialize(const std::string& story, std::function<void()> onClose, std::function<void()> onSkip) {
  story_->SetText(story);
  // The click handlers read these members when clicked, so a second call replaces the callbacks
  // without subscribing again.
  onClose_ = std::move(onClose);
  onSkip_ = std::move(onSkip);
}

void MenuButtons::Awake() {
  autoToggle_->OnValueChanged().Subscribe(lifetime_, [this](bool isOn) { OnTapAuto(isOn); });
  skipButton_->OnClick().Subscribe(lifetime_, [this] { OnTapSkip(); });
  hideButton_->OnClick().Subscribe(lifetime_, [this] { OnTapCloseWindow(); });
  backLogButton_->OnClick().Subscribe(lifetime_, [this] { OnTapBackLog(); });
  autoObject_->SetActive(false);
}

// Keeps a bare pointer to the engine, which must outlive its use here. Until this call the skip,
// hide and backlog buttons do nothing.
void MenuButtons::Initialize(const std::string& summary, Engine::Story::StoryEngine& engine) {
  engine_ = &engine;
  // Closing brings back the message window that `OnTapSkip` hid. Skipping ends the scenario, which
  // lets the loop in `AdventureProcess` finish.
  skipDialog_->Initialize(summary, [this] { engine_->SetUiStatus(UiStatus::Default); }, [this] { engine_->EndScenario(); });
}

void MenuButtons::OnTapAuto(bool isOn) {
  if (engine_) engine_->SetAutoPage(isOn);
  autoObject_->SetActive(isOn);
  rotationObject_->SetEnabled(isOn);
}

void MenuButtons::OnTapSkip() {
  if (!engine_) return;
  skipDialog_->Show();
  engine_->SetUiStatus(UiStatus::HideMessageWindow);
}

void MenuButtons::OnTapCloseWindow() {
  if (engine_) engine_->SetUiStatus(UiStatus::HideMessageWindow);
}

void MenuButtons::OnTapBackLog() {
  if (engine_) engine_->SetUiStatus(UiStatus::Backlog);
}

void MenuButtons::LateUpdate() {
  // The engine can differ from the toggle, for instance when the toggle was tapped before
  // `Initialize`. The engine's state wins, and it is set without notice so that `OnTapAuto` does
  // not send it back.
  if (engine_ && autoToggle_->IsOn() != engine_->IsAutoPage()) {
    autoToggle_->SetIsOnWithoutNotify(engine_->IsAutoPage());
    autoObject_->SetActive(engine_->IsAutoPage());
  }
}

void CustomStoryCommandBgScreenFit::Execute(Engine::Story::StoryEngine& engine) {
  if (Engine::Image* background = find_(engine.BackgroundSpriteName())) FitToCover(*background);
}

void CustomStoryCommandBgScreenFit::FitToCover(Engine::Image& background) {
  if (!background.GetSprite() || !background.Object().Parent()) return;
  const Vector2 area = background.Object().Parent()->Size();
  const Vector2 picture = background.GetSprite()->Size();
  // An empty picture would make the ratios below divide by zero.
  if (picture.x <= 0 || picture.y <= 0) return;
  // The larger ratio leaves no gap, and the picture overhangs on the other axis. For an area of
  // 1920 by 1080 and a picture of 1000 by 1000 the ratios are 1.92 and 1.08, and the size becomes
  // 1920 by 1920.
  const float factor = std::max(area.x / picture.x, area.y / picture.y);
  background.Object().SetSize({picture.x * factor, picture.y * factor});
}

CustomCommand::CustomCommand(Engine::Story::StoryEngine& engine, CustomStoryCommandBgScreenFit::Finder findBackground)
    : engine_(engine) {
  key_ = engine.AddCustomCommand(
      [find = std::move(findBackground)](const Engine::Story::ScriptRow& row) -> std::unique_ptr<Engine::Story::IStoryCommand> {
        // Null marks a row that is not this command. Each matching row gets a command with its own
        // copy of the finder.
        if (row.Command != "BgScreenFit") return nullptr;
        return std::make_unique<CustomStoryCommandBgScreenFit>(find);
      });
}

// Builds the engine first, since the click handlers below use `engine_` without a test.
void ScenarioScene::Awake() {
  (void)Engine();
  pageButton_->OnClick().Subscribe(lifetime_, [this] {
    // A tap on a hidden window brings it back, and does not turn the page.
    if (engine_->Status() == UiStatus::HideMessageWindow) return engine_->SetUiStatus(UiStatus::Default);
    engine_->Tap();
  });
  backlogClose_->OnClick().Subscribe(lifetime_, [this] { engine_->SetUiStatus(UiStatus::Default); });
  backlog_->SetActive(false);
  SetMessage("", "", false);
}

// Creates the engine on first use, so `Awake` and the calls of the story player may come in either
// order.
Engine::Story::StoryEngine& ScenarioScene::Engine() {
  if (!engine_) {
    engine_ = std::make_unique<Engine::Story::StoryEngine>(*this);
    // `commands_` is declared after `engine_` and so is destroyed first, while the engine that its
    // destructor calls still exists.
    commands_ = std::make_unique<CustomCommand>(*engine_, [this](const std::string& name) -> Engine::Image* {
      if (name.empty() || name != shownBackground_) return nullptr;
      // A picture still on its way is fitted when it comes.
      isFitRequested_ = true;
      // The image may have no sprite yet; `FitToCover` then leaves it alone, and `SetBackground`
      // fits it later because of the flag.
      return background_.Get();
    });
  }
  return *engine_;
}

void ScenarioScene::SetVolumes(const ISoundPlayer& sound) {
  // Read now and captured by value, so the routine does not need `sound` on the next frame.
  const float bgm = sound.BgmVolume();
  const float se = sound.SeVolume();
  const float ambience = sound.AmbienceVolume();
  const float voice = sound.VoiceVolume();
  // The engine takes them a frame later, once it has settled in the new scene.
  Vorlan::Start(lifetime_, [this, bgm, se, ambience, voice]() -> Routine {
    co_await Next(Loop().After());
    Engine().SetVolumes(bgm, se, ambience, voice);
  });
}

// Has to come before `AdventureProcess`, which otherwise runs without the loading display.
void ScenarioScene::Initialize(ILoading& loading, IErrorMessage& errorMessage) {
  loading_ = &loading;
  errorMessage_ = &errorMessage;
  Engine().SetUiStatus(UiStatus::Default);
  SetMessage("", "", false);
}

void ScenarioScene::OnPrepare(const std::string& summaryText, ScenarioPlayTiming) {
  menuButtons_->Initialize(summaryText, Engine());
}

Routine ScenarioScene::AdventureProcess(std::string label) {
  if (loading_) loading_->Show();
  co_await LoadChaptersAsync(std::string("scenario_config") + ChapterSuffix);
  co_await LoadChaptersAsync(label + ChapterSuffix);
  // Both chapters have been dealt with by now, and the parameters are reset before the jump starts
  // the story.
  Engine().ResetParameters();
  if (loading_) loading_->Hide();
  if (!Engine().JumpScenario(label)) Log::Error("The story {} has no scenario of that label.", label);
  // Set even when the jump failed, so that `IsFirstPageSet` does not hold up its caller for a
  // story that has no page.
  isStarted_ = true;
  while (!Engine().IsEndScenario()) co_await Next(Loop().After());
}

Routine ScenarioScene::LoadChaptersAsync(std::string key) {
  // Turns "scenario_config.chapter.asset" into "scenario_config"; a key without the suffix is
  // taken as it is.
  std::string name = key.ends_with(ChapterSuffix) ? key.substr(0, key.size() - std::string_view(ChapterSuffix).size()) : key;
  if (Engine().HasChapter(name)) co_return;
  // Labels come from the master data: one must not lead out of the stories' folder.
  if (!Engine::Files::IsPlainName(name)) {
    Log::Error("\"{}\" names no story.", key);
    co_return;
  }
  const auto load = Content().Load<std::string>(ChapterFolder + name);
  if (!load.IsDone()) co_await Next(load.OnCompleted());
  if (load.IsFailed() || !load.Result()) {
    Log::Error("The story \"{}\" cannot be loaded.", name);
    co_return;
  }
  // A damaged script is logged here and the routine ends normally, so `AdventureProcess` still
  // gets to hide the loading display.
  try {
    Engine().AddChapter(Engine::Story::Chapter::Parse(*load.Result(), name));
  } catch (const std::exception& error) {
    Log::Error("The story \"{}\" cannot be read: {}", name, error.what());
  }
}

void ScenarioScene::SetBackground(const std::string& address) {
  // Drops the wait for the previous picture first; arriving late, it would replace the new one.
  backgroundLoad_.Clear();
  isBackgroundComing_ = false;
  shownBackground_ = address;
  isFitRequested_ = false;
  background_->SetSprite(nullptr);
  if (address.empty()) return;
  const auto show = [this, address](const Engine::SpritePtr& sprite) {
    // Lowered before the test for a missing picture, as `IsFirstPageSet` would otherwise wait for
    // one that never comes.
    isBackgroundComing_ = false;
    if (!sprite) return Log::Warning("The story's background {} is missing.", address);
    background_->SetSprite(sprite);
    if (isFitRequested_) CustomStoryCommandBgScreenFit::FitToCover(*background_);
  };
  // A built-in picture, or one at hand already, shows at once; the others come with the content.
  if (Engine::SpritePtr sprite = Engine::Resources::Load<Engine::Sprite>(address)) return show(sprite);
  // Raised before the load, because `show` lowers it: if `show` ran straight away, raising it
  // afterwards would leave it up.
  isBackgroundComing_ = true;
  Content().Load<Engine::Sprite>(address).Then(backgroundLoad_, show);
}

bool ScenarioScene::IsFirstPageSet() const {
  return isStarted_ && !isBackgroundComing_ && std::ranges::none_of(figures_, &Figure::isComing);
}

void ScenarioScene::SetFigure(Engine::Story::FigurePlace place, const std::string& address, const std::string& speaker) {
  // The value of `place` is used as an index unchecked and must lie between 0 and 2.
  Figure& figure = figures_[static_cast<int>(place)];
  // As with the background, a picture still on its way for this place must not appear over its
  // successor.
  figure.load.Clear();
  figure.isComing = false;
  figure.speaker = speaker;
  figure.image->SetSprite(nullptr);
  figure.image->Object().SetActive(false);
  if (address.empty()) return;
  const auto show = [this, &figure, address](const Engine::SpritePtr& sprite) {
    figure.isComing = false;
    if (!sprite) return Log::Warning("The story's figure {} is missing.", address);
    figure.image->SetSprite(sprite);
    figure.image->Object().SetActive(true);
    // Comes after the figure is made active, since `LightSpeaker` counts only active figures as
    // shown.
    LightSpeaker();
  };
  if (Engine::SpritePtr sprite = Engine::Resources::Load<Engine::Sprite>(address)) return show(sprite);
  figure.isComing = true;
  Content().Load<Engine::Sprite>(address).Then(figure.load, show);
}

Engine::ContentSystem& ScenarioScene::Content() const {
  // Content is required, so loading before `Construct` fails with the object's name, whereas a
  // missing sound player only leaves the story silent.
  if (!content_) Fail("ScenarioScene on {} was handed no content system.", Object().Name());
  return *content_;
}

void ScenarioScene::LightSpeaker() {
  constexpr Color Dimmed{0.5F, 0.53F, 0.66F, 1};
  // False for narration, whose speaker is empty, and for a speaker with no active figure; every
  // figure is then white. With A on the left, B on the right and B speaking, A is dimmed and B
  // stays white.
  const bool isShown = std::ranges::any_of(figures_, [this](const Figure& figure) {
    return !speaking_.empty() && figure.speaker == speaking_ && figure.image->Object().ActiveSelf();
  });
  for (Figure& figure : figures_) {
    figure.image->SetColor(!isShown || figure.speaker == speaking_ ? Color::White() : Dimmed);
  }
}

void ScenarioScene::SetMessage(const std::string& speaker, const std::string& text, bool isComplete) {
  // Relights the figures only when the speaker changes, while the texts and the mark are set on
  // each call.
  if (speaker != speaking_) {
    speaking_ = speaker;
    LightSpeaker();
  }
  speakerPlate_->SetActive(!speaker.empty());
  speaker_->SetText(speaker);
  message_->SetText(text);
  nextMark_->SetActive(isComplete);
}

void ScenarioScene::SetUiStatus(UiStatus status) {
  // `HideMessageWindow` matches neither line, so both the window and the backlog are hidden.
  messageWindow_->SetActive(status == UiStatus::Default);
  backlog_->SetActive(status == UiStatus::Backlog);
  if (status == UiStatus::Backlog) ShowBacklog();
}

// Builds the whole text anew each time the backlog is opened. An entry with speaker A and text B
// reads A「B」; one without a speaker is its bare text.
void ScenarioScene::ShowBacklog() {
  std::vector<std::string> lines;
  for (const auto& entry : engine_->Backlog()) {
    lines.push_back(entry.Speaker.empty() ? entry.Text : entry.Speaker + "「" + entry.Text + "」");
  }
  backlogText_->SetText(lines.empty() ? "まだ何もありません" : Text::Join(lines, "\n\n"));
}

void ScenarioScene::PlayBgm(const std::string& name) {
  if (sound_) sound_->PlayBgmWithName(name);
}

void ScenarioScene::StopBgm() {
  if (sound_) sound_->StopBgm();
}

void ScenarioScene::PlaySe(const std::string& name) {
  if (sound_) sound_->PlaySe(Sound::SoundSeMap::GetFilePath(name));
}

// Moves the story on; without it the engine would get no time, and `AdventureProcess` waits for
// its end.
void ScenarioScene::Update() { Engine().Update(Loop().DeltaTime()); }

VORLAN_COMPONENT(RotationObject);
VORLAN_COMPONENT(MenuAnimation);
VORLAN_COMPONENT(ModalScenarioSkip);
VORLAN_COMPONENT(MenuButtons);
VORLAN_COMPONENT(ScenarioScene);

}  // namespace Vorlan::App::Scenario
