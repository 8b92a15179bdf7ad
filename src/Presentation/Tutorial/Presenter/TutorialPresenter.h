#pragma once

#include <memory>

#include "App/TutorialSystem/TutorialSystem.h"
#include "Core/Container.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::Presentation::Tutorial::Presenter {

/// Lifts the control that a step points at above the dimmed overlay, so that it alone shows and answers, and puts it back when
/// the step closes or ends. One serves every step of the game; it holds only the highlight of the step on show.
class TutorialPresenter final : public Domain::Tutorial::System::UseCase::ITutorialRenderable, public IInitializable {
 public:
  TutorialPresenter(App::TutorialSystem::ITutorialSystem& overlay, App::TutorialSystem::ITutorialCanvasLayerInitializer& canvas,
                    Domain::Tutorial::System::UseCase::ITutorialInputEnableManager& input, const FrameLoop& loop,
                    const Engine::Stage& stage)
      : overlay_(overlay), canvas_(canvas), input_(input), loop_(loop), stage_(stage) {}

  void Initialize() override;
  void Play(const Domain::Tutorial::System::Model::TutorialPtr& step) override;
  void Stop() override;

 private:
  struct Highlight;

  /// A step whose control is not on screen could never be tapped, so it is closed and input is freed, once the step has
  /// started and taken its input.
  void Release(const Domain::Tutorial::System::Model::TutorialPtr& step);

  App::TutorialSystem::ITutorialSystem& overlay_;
  App::TutorialSystem::ITutorialCanvasLayerInitializer& canvas_;
  Domain::Tutorial::System::UseCase::ITutorialInputEnableManager& input_;
  const FrameLoop& loop_;
  /// Where the steps' controls are looked for.
  const Engine::Stage& stage_;
  std::shared_ptr<Highlight> current_;
  Lifetime releases_;
};

/// Opens the paged picture lessons.
class PictureTutorial final : public Modal::Presenter::ModalOpener<Domain::Tutorial::System::Model::PictureTutorialParameters> {
 public:
  using ModalOpener::ModalOpener;
};

}  // namespace Vorlan::Presentation::Tutorial::Presenter
