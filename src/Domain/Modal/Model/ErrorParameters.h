#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "App/Modal/Parameters.h"

namespace Vorlan::Domain::Modal::Model {

/// What the modals of the error layer share.
struct ErrorParameters : App::Modal::ClosableParameters {
  explicit ErrorParameters(std::string message) : Message(std::move(message)) {}

  [[nodiscard]] App::Modal::Layer CanvasLayer() const final { return App::Modal::Layer::Error; }

  const std::string Message;
};

/// Opens an error's message, in which backslash escapes count.
struct ErrorMessageParameters final : ErrorParameters {
  ErrorMessageParameters(std::string title, std::string message) : ErrorParameters(std::move(message)), Title(std::move(title)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalErrorMessage"; }

  const std::string Title;
};

/// Opens the question whether to send a failed request again. `OnClosed` follows either answer.
class ErrorRetryConfirmParameters final : public ErrorParameters {
 public:
  ErrorRetryConfirmParameters(std::string title, std::string message)
      : ErrorParameters(std::move(message)), Title(std::move(title)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalErrorRetryConfirm"; }

  [[nodiscard]] Stream<> OnCanceled() const { return canceled_; }
  [[nodiscard]] Stream<> OnConfirmed() const { return confirmed_; }
  void Cancel() { canceled_.OnNext(); }
  void Confirm() { confirmed_.OnNext(); }

  const std::string Title;

 private:
  Subject<> canceled_;
  Subject<> confirmed_;
};

/// The part of the game that is under maintenance.
enum class MaintenancePlace { All, Shop, Gacha = 3, Quest, Battle, Unit, Memory, MemoryShop, Mission, PresentBox };

/// Empty for `All` and for any number that is not listed.
constexpr std::string_view GetName(MaintenancePlace place) {
  constexpr std::string_view names[] = {
      "",           "ショップ",          "", "召喚", "クエスト", "バトル", "ユニット", "メモリー", "メモリーショップ",
      "ミッション", "プレゼントボックス"};
  const auto index = static_cast<std::size_t>(place);
  return index < std::size(names) ? names[index] : "";
}

/// Opens the notice of a maintenance, with the server's own text.
struct MaintenanceParameters final : ErrorParameters {
  MaintenanceParameters(MaintenancePlace place, std::string message)
      : ErrorParameters(std::move(message)), MaintanancePlace(place) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Maintenance/ModalMaintenance"; }

  const MaintenancePlace MaintanancePlace;
};

}  // namespace Vorlan::Domain::Modal::Model
