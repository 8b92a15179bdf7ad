#pragma once

#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/InGame/UseCase/Skill/SpecialSkillExecutor.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// What the aiming controls and the special skill's presentation ask of the battle: aim, release, and the three moments of the
/// presentation (the cut-in over, the skill landing, the presentation over).
class ISpecialSkillPresenter {
 public:
  virtual ~ISpecialSkillPresenter() = default;
  [[nodiscard]] virtual Stream<Battle::SpecialSkillRequest> OnSkillEffectStart() const = 0;
  [[nodiscard]] virtual Stream<Battle::SpecialSkillRequest> OnSkillExecute() const = 0;
  /// The hero whose special skill is being aimed, as the aim starts: what its release shows can be readied meanwhile.
  [[nodiscard]] virtual Stream<Battle::IAllyUnit*> OnAimStart() const = 0;
  virtual void AimStart(Battle::IAllyUnit& unit, int consumeCostForecast) = 0;
  virtual void AimEnd() = 0;
  virtual void EffectStart(const Battle::SpecialSkillRequest& request) = 0;
  /// The firing unit leaves the field's view while its cinematic plays.
  virtual void SpecialMovieCompleted(const Battle::SpecialSkillRequest& request) = 0;
  virtual void EffectExecute(const Battle::SpecialSkillRequest& request) = 0;
  virtual void OnEndDirection(const Battle::SpecialSkillRequest& request) = 0;
};

/// Passes a special skill's stages on to the executor and switches the battle's mode with them. Built by the battle container.
class SpecialSkillPresenter final : public ISpecialSkillPresenter, public Subscriber {
 public:
  SpecialSkillPresenter(Domain::InGame::UseCase::ISpecialSkillExecutor& specialSkillExecutor,
                        Domain::InGame::UseCase::IInGameStatusController& inGameStatusController)
      : specialSkillExecutor_(specialSkillExecutor), inGameStatusController_(inGameStatusController) {}

  [[nodiscard]] Stream<Battle::SpecialSkillRequest> OnSkillEffectStart() const override {
    return specialSkillExecutor_.OnSkillEffectStart();
  }
  [[nodiscard]] Stream<Battle::SpecialSkillRequest> OnSkillExecute() const override {
    return specialSkillExecutor_.OnSkillExecute();
  }
  [[nodiscard]] Stream<Battle::IAllyUnit*> OnAimStart() const override { return aimStart_; }
  void AimStart(Battle::IAllyUnit& unit, int consumeCostForecast) override {
    specialSkillExecutor_.AimStart(consumeCostForecast);
    aimStart_.OnNext(&unit);
  }
  void AimEnd() override { specialSkillExecutor_.AimEnd(); }
  void EffectStart(const Battle::SpecialSkillRequest& request) override { specialSkillExecutor_.EffectStart(request); }
  void SpecialMovieCompleted(const Battle::SpecialSkillRequest& request) override;
  void EffectExecute(const Battle::SpecialSkillRequest& request) override;
  void OnEndDirection(const Battle::SpecialSkillRequest& request) override;

 private:
  Domain::InGame::UseCase::ISpecialSkillExecutor& specialSkillExecutor_;
  Domain::InGame::UseCase::IInGameStatusController& inGameStatusController_;
  Subject<Battle::IAllyUnit*> aimStart_;
};

}  // namespace Vorlan::Presentation::InGame::Presenter
