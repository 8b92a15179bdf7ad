#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Domain/Tutorial/System/Model/PictureTutorialParameters.h"

namespace Vorlan::Domain::Tutorial::System::Model {

/// The steps at which the runner does something of its own, such as playing a story or loading a scene.
enum class TutorialType {
  None,
  IntroScenarioTutorial,
  SummaryTutorial02,
  FirstTeamSettingTutorial01,
  /// Reported by the second step of the hero selection, the one that loads its scene, despite the name.
  VorlanStrondSelectTutorial01
};

/// What the overlay cuts out for a step. Objects are given by name or by a path of names.
struct TutorialObjects {
  /// The object to highlight.
  std::string OriginalObjectName;
  /// The object under a circular hole; empty for none.
  std::string OtherObjectName;
  /// The diameter of that hole, in canvas units.
  float OtherObjectSize = 256;

  bool operator==(const TutorialObjects&) const = default;
};

using ITutorialObjects = TutorialObjects;

/// A text that a step shows in a modal.
struct TutorialMessage {
  std::string Title;
  std::string Message;

  bool operator==(const TutorialMessage&) const = default;
};

/// Decides whether a step or a group is done already, and records that it is.
class ISkipCondition {
 public:
  virtual ~ISkipCondition() = default;
  /// Records the completion; nothing, where the server does that.
  virtual void EndCondition() = 0;
  [[nodiscard]] virtual bool IsMeetCondition() const = 0;
};

using SkipConditionPtr = std::shared_ptr<ISkipCondition>;

/// One instruction of a guided tutorial. It waits until the screen is ready, shows its guidance, and waits until the player has
/// done what it asks. A step only watches the screen and is played once; its group shares it with the runner.
class AbstractTutorial {
 public:
  using Pages = std::vector<PictureTutorialParameters::Data>;

  virtual ~AbstractTutorial() = default;

  [[nodiscard]] virtual Model::TutorialType TutorialType() const { return Model::TutorialType::None; }
  /// Whether the player may act freely while the step waits for its start.
  [[nodiscard]] virtual bool CanInput() const { return false; }
  [[nodiscard]] virtual std::optional<Model::TutorialObjects> TutorialObjects() const { return objects_; }
  [[nodiscard]] virtual std::optional<Model::TutorialMessage> TutorialMessage() const { return message_; }
  [[nodiscard]] virtual std::optional<Pages> TutorialPictureMessage() const { return pages_; }

  [[nodiscard]] bool ShouldSkip() const { return skipCondition_ && skipCondition_->IsMeetCondition(); }
  AbstractTutorial& SetEndCondition(SkipConditionPtr condition);

  /// Polled every frame until it holds.
  virtual bool IsStartOK() = 0;
  virtual void Start() {}
  /// Called every frame of a started step, right before `IsEnded`.
  virtual void Update() {}
  virtual bool IsEnded() = 0;
  /// The player has tapped the highlighted object. Only the first call is published.
  virtual void Close();
  /// Records the completion and completes the streams.
  virtual void End();

  [[nodiscard]] Stream<> OnClose() const { return closed_; }
  [[nodiscard]] Stream<> OnShowBg() const { return showBg_; }
  [[nodiscard]] Stream<> OnHideBg() const { return hideBg_; }

 protected:
  void SetTutorialObjects(Model::TutorialObjects objects) { objects_ = std::move(objects); }
  void SetTutorialMessage(Model::TutorialMessage message) { message_ = std::move(message); }
  void SetTutorialPictureMessage(Pages pages) { pages_ = std::move(pages); }

  /// These two switch the overlay's background. They are heard only once the step has started.
  void ShowBg() { showBg_.OnNext(); }
  void HideBg() { hideBg_.OnNext(); }

 private:
  std::optional<Model::TutorialObjects> objects_;
  std::optional<Model::TutorialMessage> message_;
  std::optional<Pages> pages_;
  SkipConditionPtr skipCondition_;
  Subject<> closed_;
  Subject<> showBg_;
  Subject<> hideBg_;
};

using ITutorial = AbstractTutorial;
using TutorialPtr = std::shared_ptr<AbstractTutorial>;

}  // namespace Vorlan::Domain::Tutorial::System::Model
