#pragma once

#include <functional>
#include <memory>

#include "App/Modal/Parameters.h"
#include "Domain/Tutorial/VorlanStrond/UseCase/IVorlanStrondService.h"

namespace Vorlan::Domain::Tutorial::VorlanStrond::UseCase {

/// Sends the player's choice of a first hero.
class IVorlanStrondUpdate {
 public:
  virtual ~IVorlanStrondUpdate() = default;
  /// Only a success is answered: a failure has the common handling of errors, which tells the player.
  virtual void VorlanStrondSelect(std::int64_t firstSelectUnitId, std::function<void()> responseAction) = 0;
};

class VorlanStrondUpdate final : public IVorlanStrondUpdate {
 public:
  explicit VorlanStrondUpdate(IVorlanStrondService& service) : service_(service) {}

  void VorlanStrondSelect(std::int64_t firstSelectUnitId, std::function<void()> responseAction) override {
    service_.RequestVorlanStrondSelect(lifetime_, firstSelectUnitId, lifetime_.Guard(std::move(responseAction)), nullptr);
  }

 private:
  IVorlanStrondService& service_;
  Lifetime lifetime_;
};

/// Shows a list of heroes on offer on the detail page, from the one at `index`.
class IVorlanStrondDetailRenderable {
 public:
  virtual ~IVorlanStrondDetailRenderable() = default;
  virtual void Show(int index, std::vector<Model::VorlanStrondData> list) = 0;
};

/// Asks whether the player takes this hero. `Close` tells that the question is over, either way.
class ModalVorlanStrondSelectConfirmParameters final : public App::Modal::Parameters {
 public:
  explicit ModalVorlanStrondSelectConfirmParameters(Model::VorlanStrondData data) : Data(std::move(data)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Title/ModalVorlanStrondSelectConfirm"; }
  [[nodiscard]] Stream<> OnClosed() const { return closed_; }
  void Close() { closed_.OnNext(); }

  const Model::VorlanStrondData Data;

 private:
  Subject<> closed_;
};
using IModalVorlanStrondSelectConfirmParameters = ModalVorlanStrondSelectConfirmParameters;

}  // namespace Vorlan::Domain::Tutorial::VorlanStrond::UseCase
