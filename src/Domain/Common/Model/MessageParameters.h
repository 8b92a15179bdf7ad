#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "App/Modal/Parameters.h"
#include "Core/Format.h"

namespace Vorlan::Domain::Common::Model {

/// Opens a message with one button.
struct CloseMessageParameters : App::Modal::ClosableParameters {
  static constexpr float StandardFontSize = 26;

  CloseMessageParameters(std::string title, std::string message, std::string cancelButtonText, bool isScrollable = false,
                         float messageFontSize = StandardFontSize, bool isEnableOutAreaTouch = true)
      : Title(std::move(title)),
        Message(std::move(message)),
        CancelButtonText(std::move(cancelButtonText)),
        IsScrollable(isScrollable),
        MessageFontSize(messageFontSize),
        IsEnableOutAreaTouch(isEnableOutAreaTouch) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalClose"; }

  const std::string Title;
  const std::string Message;
  const std::string CancelButtonText;
  const bool IsScrollable;
  /// Of a message that does not scroll.
  const float MessageFontSize;
  const bool IsEnableOutAreaTouch;
};

/// Opens a short message in a small window.
struct CloseMessageSmallParameters final : CloseMessageParameters {
  CloseMessageSmallParameters(std::string title, std::string message, std::string cancelButtonText)
      : CloseMessageParameters(std::move(title), std::move(message), std::move(cancelButtonText)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalCloseSmall"; }
};

/// Parameters of a question, which has one outcome: the first of the three operations publishes, and completes all streams.
/// `OnClosed` thus means closed without an answer, as by the back key.
class QuestionParameters : public App::Modal::Parameters {
 public:
  [[nodiscard]] Stream<> OnClosed() const { return closed_; }
  [[nodiscard]] Stream<> OnConfirmed() const { return confirmed_; }
  [[nodiscard]] Stream<> OnCanceled() const { return canceled_; }

  void Close() { Settle(closed_); }
  void Confirm() { Settle(confirmed_); }
  void Cancel() { Settle(canceled_); }

 private:
  void Settle(Subject<>& outcome) {
    if (std::exchange(isSettled_, true)) return;
    outcome.OnNext();
    for (Subject<>* stream : {&closed_, &confirmed_, &canceled_}) stream->OnCompleted();
  }

  bool isSettled_ = false;
  Subject<> closed_;
  Subject<> confirmed_;
  Subject<> canceled_;
};

/// Opens a question with two buttons.
struct ConfirmMessageParameters final : QuestionParameters {
  ConfirmMessageParameters(std::string title, std::string message, std::string okButtonText, std::string cancelButtonText,
                           int fontSize = 0)
      : Title(std::move(title)),
        Message(std::move(message)),
        OKButtonText(std::move(okButtonText)),
        CancelButtonText(std::move(cancelButtonText)),
        FontSize(fontSize) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalConfirm"; }

  const std::string Title;
  const std::string Message;
  const std::string OKButtonText;
  const std::string CancelButtonText;
  /// Below 1 keeps the template's.
  const int FontSize;
};

/// Opens the question whether to delete the downloaded data.
struct CacheClearParameters final : QuestionParameters {
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalCacheClear"; }
};

/// Says that the support page could not be opened for want of a browser, and where it is, with the id that it asks for.
inline std::shared_ptr<CloseMessageParameters> MakeContactWithoutBrowserMessage(std::string_view page, std::string_view userId) {
  return std::make_shared<CloseMessageParameters>(
      "お問い合わせ",
      fmt::format("ブラウザを開けませんでした。\n次のページからお問い合わせください。\n{}\nユーザーID：{}", page, userId),
      "閉じる");
}

}  // namespace Vorlan::Domain::Common::Model
