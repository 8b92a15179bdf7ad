#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "Engine/Story/Script.h"

namespace Vorlan::Engine::Story {

class StoryEngine;

/// What the message window is doing.
enum class UiStatus { Default, Backlog, HideMessageWindow };

/// Where a figure stands, as the script names it: "left", "center" or "right".
enum class FigurePlace { Left, Center, Right };

/// Where a story is shown and heard. The scene that plays stories implements it.
class IStoryStage {
 public:
  virtual ~IStoryStage() = default;
  /// The address of a picture; empty clears the background.
  virtual void SetBackground(const std::string& address) = 0;
  /// The text typed so far of the current line, with its speaker (empty for narration).
  virtual void SetMessage(const std::string& speaker, const std::string& text, bool isComplete) = 0;
  /// Puts the picture at that address in a place of the stage, for the speaker of that name (empty for nobody in particular);
  /// an empty address takes away what stands there.
  virtual void SetFigure(FigurePlace place, const std::string& address, const std::string& speaker) = 0;
  virtual void SetUiStatus(UiStatus status) = 0;
  virtual void PlayBgm(const std::string& name) = 0;
  virtual void StopBgm() = 0;
  virtual void PlaySe(const std::string& name) = 0;
};

/// A command of the script that the game adds, such as fitting the background to the screen.
class IStoryCommand {
 public:
  virtual ~IStoryCommand() = default;
  virtual void Execute(StoryEngine& engine) = 0;
};

/// Makes the command for a row, or answers null when the row's command is not its own.
using CommandFactory = std::function<std::unique_ptr<IStoryCommand>(const ScriptRow&)>;

/// A line said, as the backlog keeps it.
struct BacklogEntry {
  std::string Speaker;
  std::string Text;

  bool operator==(const BacklogEntry&) const = default;
};

/// Plays one scenario of the chapters it has been given: it types each line out, waits for a tap (or, on auto, a pause) and runs
/// the commands between the lines: `@Bg ADDRESS`, `@Bgm NAME`, `@StopBgm`, `@Se NAME`, `@Wait SECONDS`, `@End`,
/// `@Chara PLACE ADDRESS [SPEAKER]` (a figure) and `@CharaOff [PLACE]` (one figure, or all). Time is in seconds; `Update`
/// drives it. Owned by the scene that shows the story.
class StoryEngine {
 public:
  struct Settings {
    float CharactersPerSecond = 40;
    /// How long a typed line stays before auto goes on.
    float AutoPageSeconds = 1.6F;
    std::size_t BacklogLength = 100;
  };

  explicit StoryEngine(IStoryStage& stage) : StoryEngine(stage, Settings{}) {}
  StoryEngine(IStoryStage& stage, Settings settings) : stage_(stage), settings_(settings) {}

  void AddChapter(Chapter chapter);
  [[nodiscard]] bool HasChapter(const std::string& name) const { return chapters_.contains(name); }

  /// Starts the scenario of that label in any chapter. Answers false, and ends at once, when there is none.
  bool JumpScenario(const std::string& label);
  /// Back to the settings' pace, no auto, an empty backlog, no figures and the message window shown.
  void ResetParameters();

  void Update(float seconds);
  /// Shows the whole line, or goes on to the next. Ignored while the window is hidden or the backlog is open.
  void Tap();
  void EndScenario();
  [[nodiscard]] bool IsEndScenario() const { return isEnded_; }

  [[nodiscard]] bool IsAutoPage() const { return isAutoPage_; }
  void SetAutoPage(bool isAutoPage) { isAutoPage_ = isAutoPage; }
  [[nodiscard]] UiStatus Status() const { return status_; }
  void SetUiStatus(UiStatus status);
  [[nodiscard]] const std::deque<BacklogEntry>& Backlog() const { return backlog_; }
  /// The address of the background shown last.
  [[nodiscard]] const std::string& BackgroundSpriteName() const { return background_; }

  /// Adds a factory to the hook through which the script's unknown commands are made; answers its key for removal.
  int AddCustomCommand(CommandFactory factory);
  void RemoveCustomCommand(int key) { factories_.erase(key); }

  void SetVolumes(float bgm, float se, float ambience, float voice);
  [[nodiscard]] float BgmVolume() const { return volumes_[0]; }
  [[nodiscard]] float SeVolume() const { return volumes_[1]; }
  [[nodiscard]] float AmbienceVolume() const { return volumes_[2]; }
  [[nodiscard]] float VoiceVolume() const { return volumes_[3]; }

 private:
  void RunUntilLine();
  void Execute(const ScriptRow& row);
  void ShowTyped();
  void SetFigure(const ScriptRow& row);
  void ClearFigures();
  [[nodiscard]] bool IsTyped() const { return typed_ >= length_; }

  IStoryStage& stage_;
  Settings settings_;
  std::map<std::string, Chapter, std::less<>> chapters_;
  std::map<int, CommandFactory> factories_;
  int nextFactoryKey_ = 0;
  const Chapter* chapter_ = nullptr;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  const ScriptRow* line_ = nullptr;
  std::size_t length_ = 0;
  float typed_ = 0;
  float shownFor_ = 0;
  float waiting_ = 0;
  bool isEnded_ = true;
  bool isAutoPage_ = false;
  UiStatus status_ = UiStatus::Default;
  std::deque<BacklogEntry> backlog_;
  std::string background_;
  std::set<FigurePlace> figures_;
  float volumes_[4] = {1, 1, 1, 1};
};

}  // namespace Vorlan::Engine::Story
