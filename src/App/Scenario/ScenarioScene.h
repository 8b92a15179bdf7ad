#pragma once

#include <memory>

#include "App/Scenario/AbstractScenarioScene.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Story/StoryEngine.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::App::Sound {
class ISoundPlayer;
}

namespace Vorlan::App::Scenario {

/// Turns a fraction of a second's spin into the indicator's angle, in degrees a second.
class RotationObject final : public Engine::Component {
 public:
  void Update() override;

 private:
  Engine::Field<float> rotationSpeed_{this, "RotationSpeed", 1.0F};
  float angle_ = 0;
};

/// The menu button that slides the story's menu panel out to the side and back, in an in-out sine over half a second.
class MenuAnimation final : public Engine::Component {
 public:
  static constexpr float Seconds = 0.5F;

  void Start() override;
  void Update() override;
  [[nodiscard]] bool IsOpen() const { return isOpen_; }

 private:
  void Toggle();

  Engine::Ref<Engine::Button> menuButton_{this, "menuButton"};
  Engine::Ref<Engine::SceneObject> menuPanel_{this, "menuPanel"};
  bool isOpen_ = true;
  float openX_ = 0;
  float from_ = 0;
  float to_ = 0;
  float elapsed_ = Seconds;
};

/// Asks whether to skip the story, with its synopsis.
class ModalScenarioSkip final : public Engine::Component {
 public:
  void Initialize(const std::string& story, std::function<void()> onClose, std::function<void()> onSkip);
  void Show() { Object().SetActive(true); }

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> story_{this, "story"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  std::function<void()> onClose_;
  std::function<void()> onSkip_;
};

/// The buttons over a story: skip (with its question), auto, hide the window and the backlog.
class MenuButtons final : public Engine::Component {
 public:
  void Initialize(const std::string& summary, Engine::Story::StoryEngine& engine);
  void OnTapAuto(bool isOn);
  void OnTapSkip();
  void OnTapCloseWindow();
  void OnTapBackLog();
  void LateUpdate() override;

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::Ref<Engine::Toggle> autoToggle_{this, "autoToggle"};
  Engine::Ref<Engine::Button> hideButton_{this, "hideButton"};
  Engine::Ref<Engine::Button> backLogButton_{this, "backLogButton"};
  Engine::Ref<ModalScenarioSkip> skipDialog_{this, "skipDialog"};
  Engine::Ref<Engine::SceneObject> autoObject_{this, "autoObject"};
  Engine::Ref<RotationObject> rotationObject_{this, "rotationObject"};
  Engine::Story::StoryEngine* engine_ = nullptr;
};

/// Makes the background cover the screen area, keeping its proportions.
class CustomStoryCommandBgScreenFit final : public Engine::Story::IStoryCommand {
 public:
  using Finder = std::function<Engine::Image*(const std::string& spriteName)>;

  explicit CustomStoryCommandBgScreenFit(Finder find) : find_(std::move(find)) {}
  void Execute(Engine::Story::StoryEngine& engine) override;
  /// Scales the picture by the larger of the two ratios of its parent's size to its own; one without a picture stays.
  static void FitToCover(Engine::Image& background);

 private:
  Finder find_;
};

/// The game's own commands of the story engine. It hooks them into the engine's parser while it lives.
class CustomCommand {
 public:
  CustomCommand(Engine::Story::StoryEngine& engine, CustomStoryCommandBgScreenFit::Finder findBackground);
  CustomCommand(const CustomCommand&) = delete;
  CustomCommand& operator=(const CustomCommand&) = delete;
  ~CustomCommand() { engine_.RemoveCustomCommand(key_); }
  void Clear() {}

 private:
  Engine::Story::StoryEngine& engine_;
  int key_;
};

/// The story scene: a background, the figures of those who speak, the message window with the speaker's name, the backlog, and
/// the story engine that fills them.
/// Chapters are plain-text scripts under "Stories/", one for each label, and the shared "scenario_config".
class ScenarioScene final : public AbstractScenarioScene, public Engine::Story::IStoryStage {
 public:
  static constexpr char ChapterSuffix[] = ".chapter.asset";
  static constexpr char ChapterFolder[] = "Stories/";

  /// Its chapters and pictures come from `content`.
  void Construct(App::Sound::ISoundPlayer& sound, Engine::ContentSystem& content) {
    sound_ = &sound;
    content_ = &content;
  }
  [[nodiscard]] Engine::Story::StoryEngine& Engine();

  void SetVolumes(const ISoundPlayer& sound) override;
  void Initialize(ILoading& loading, IErrorMessage& errorMessage) override;
  void OnPrepare(const std::string& summaryText, ScenarioPlayTiming timing) override;
  Routine AdventureProcess(std::string label) override;
  [[nodiscard]] bool IsFirstPageSet() const override;
  /// Loads the chapter of that key unless the engine has it. A chapter that cannot be had is logged, and plays as empty.
  Routine LoadChaptersAsync(std::string key);

  void SetBackground(const std::string& address) override;
  void SetMessage(const std::string& speaker, const std::string& text, bool isComplete) override;
  void SetFigure(Engine::Story::FigurePlace place, const std::string& address, const std::string& speaker) override;
  void SetUiStatus(Engine::Story::UiStatus status) override;
  void PlayBgm(const std::string& name) override;
  void StopBgm() override;
  void PlaySe(const std::string& name) override;

  void Update() override;

 private:
  void Awake() override;
  void ShowBacklog();
  /// Lights the figure of the one who speaks and dims the others; narration and a speaker without a figure dim none.
  void LightSpeaker();
  [[nodiscard]] Engine::ContentSystem& Content() const;

  /// One place of the stage, and the picture on its way there.
  struct Figure {
    Engine::Ref<Engine::Image> image;
    std::string speaker;
    bool isComing = false;
    Lifetime load;
  };

  Engine::Ref<Engine::Image> background_{this, "background"};
  Figure figures_[3] = {{{this, "figureLeft"}}, {{this, "figureCenter"}}, {{this, "figureRight"}}};
  std::string speaking_;
  Engine::Ref<Engine::SceneObject> messageWindow_{this, "messageWindow"};
  Engine::Ref<Engine::SceneObject> speakerPlate_{this, "speakerPlate"};
  Engine::Ref<Engine::Label> speaker_{this, "speaker"};
  Engine::Ref<Engine::Label> message_{this, "message"};
  Engine::Ref<Engine::SceneObject> nextMark_{this, "nextMark"};
  Engine::Ref<Engine::Button> pageButton_{this, "pageButton"};
  Engine::Ref<MenuButtons> menuButtons_{this, "menuButtons"};
  Engine::Ref<Engine::SceneObject> backlog_{this, "backlog"};
  Engine::Ref<Engine::Label> backlogText_{this, "backlogText"};
  Engine::Ref<Engine::Button> backlogClose_{this, "backlogClose"};
  std::unique_ptr<Engine::Story::StoryEngine> engine_;
  std::unique_ptr<CustomCommand> commands_;
  App::Sound::ISoundPlayer* sound_ = nullptr;
  Engine::ContentSystem* content_ = nullptr;
  ILoading* loading_ = nullptr;
  IErrorMessage* errorMessage_ = nullptr;
  std::string shownBackground_;
  bool isFitRequested_ = false;
  bool isStarted_ = false;
  bool isBackgroundComing_ = false;  ///< While the content brings the background.
  Lifetime backgroundLoad_;
};

}  // namespace Vorlan::App::Scenario
