#pragma once

#include "Domain/Menu/HomeMenu/Model/Option.h"
#include "Engine/Ui/InputField.h"
#include "Presentation/Common/View/Controls.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

using Domain::Menu::HomeMenu::Model::OptionButtonType;

/// One entry of the option menu, on the object of its button.
class OptionButton final : public Engine::Component {
 public:
  [[nodiscard]] OptionButtonType Type() const { return type_; }
  [[nodiscard]] Stream<OptionButtonType> OnTapped() const;

 private:
  Engine::Field<OptionButtonType> type_{this, "type"};
};

/// The option menu, seen from its presenter.
class IModalOptionRenderer : public Modal::View::IModalRenderer {
 public:
  virtual void Show() = 0;
  /// Shows or hides the first entry of that type; no entry, no change.
  virtual void SetActiveButton(OptionButtonType type, bool isActive) = 0;
};
/// The type of each entry tapped.
class IModalOptionObservable {
 public:
  [[nodiscard]] virtual Stream<OptionButtonType> OnClick() const = 0;

 protected:
  ~IModalOptionObservable() = default;
};

/// The option menu of the home scene: a column of entries, each of which leads somewhere else. It stays open under most of them.
class ModalOption final
    : public Modal::View::ModalViewFor<Domain::Menu::HomeMenu::Model::ModalOptionParameters, IModalOptionRenderer>,
      public IModalOptionObservable {
 public:
  void Show() override { Object().SetActive(true); }
  void SetActiveButton(OptionButtonType type, bool isActive) override;
  [[nodiscard]] Stream<OptionButtonType> OnClick() const override;

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalOptionParameters&) override {}

  Engine::RefList<OptionButton> buttons_{this, "buttons"};
};

/// Takes a serial code and sends it; the answer comes in a message above it, and it stays open for the next code.
class ModalSerialCode final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalSerialCodeParameters> {
 public:
  static constexpr const char* EmptyText = "コードを入力";

  [[nodiscard]] Stream<> OnClosed() const { return parameters_->OnClosed(); }
  /// The field's text as it stands: the server judges it.
  [[nodiscard]] Stream<std::string> OnSend() const { return send_; }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalSerialCodeParameters& parameters) override;
  void OnStart() override;

  Engine::Ref<Engine::InputField> serialCodeInputField_{this, "serialCodeInputField"};
  Engine::Ref<Engine::Button> sendButton_{this, "sendButton"};
  Domain::Menu::HomeMenu::Model::ModalSerialCodeParameters* parameters_ = nullptr;
  Subject<std::string> send_;
};
using IModalSerialCodeObservable = const ModalSerialCode;

/// Shows the id that the player signs in with on the game's site, copies it, and opens the site.
class ModalAppPay final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalAppPayParameters> {
 public:
  [[nodiscard]] Stream<> OnClosed() const { return parameters_->OnClosed(); }
  /// The id as shown.
  [[nodiscard]] Stream<std::string> OnCopy() const;
  [[nodiscard]] Stream<> OnOfficialWebsite() const { return officialWebsiteButton_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalAppPayParameters& parameters) override;

  Engine::Ref<Engine::Label> appId_{this, "appId"};
  Engine::Ref<Engine::Button> copyButton_{this, "copyButton"};
  Engine::Ref<Engine::Button> officialWebsiteButton_{this, "officialWebsiteButton"};
  Domain::Menu::HomeMenu::Model::ModalAppPayParameters* parameters_ = nullptr;
};
using IModalAppPayObservable = const ModalAppPay;

/// The device's settings: two volumes from 0 to 10, the light effects and four notice switches. Each change is final at once.
class ModalSetting final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalSettingParameters> {
 public:
  /// Poses every control without animation. A switch that this turns reports it, so subscribe afterwards.
  void Show(int bgmVolume, int seVolume, bool isEffect, bool isAllNotice, bool isStaminaNotice, bool isAutoBattleNotice,
            bool isDailyNotice);

  [[nodiscard]] Stream<int> OnChangeBGM() const { return bgmSlider_->OnChangeInt(); }
  [[nodiscard]] Stream<int> OnChangeSE() const { return seSlider_->OnChangeInt(); }
  /// The finger left the SE slider.
  [[nodiscard]] Stream<> OnChangeEndSE() const { return seSlider_->OnChangeEnd(); }
  [[nodiscard]] Stream<bool> OnChangeEffect() const { return effectToggle_->TappedButton(); }
  [[nodiscard]] Stream<bool> OnChangeAllNotice() const { return allNoticeToggle_->TappedButton(); }
  [[nodiscard]] Stream<bool> OnChangeStaminaNotice() const { return staminaNoticeToggle_->TappedButton(); }
  [[nodiscard]] Stream<bool> OnChangeAutoBattleNotice() const { return autoBattleNoticeToggle_->TappedButton(); }
  [[nodiscard]] Stream<bool> OnChangeDailyNotice() const { return dailyNoticeToggle_->TappedButton(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalSettingParameters&) override {}

  Engine::Ref<Common::View::SliderUI> bgmSlider_{this, "bgmSlider"};
  Engine::Ref<Common::View::SliderUI> seSlider_{this, "seSlider"};
  Engine::Ref<Common::View::ToggleButton> effectToggle_{this, "effectToggle"};
  Engine::Ref<Common::View::ToggleButton> allNoticeToggle_{this, "allNoticeToggle"};
  Engine::Ref<Common::View::ToggleButton> staminaNoticeToggle_{this, "staminaNoticeToggle"};
  Engine::Ref<Common::View::ToggleButton> autoBattleNoticeToggle_{this, "autoBattleNoticeToggle"};
  Engine::Ref<Common::View::ToggleButton> dailyNoticeToggle_{this, "dailyNoticeToggle"};
};
using IModalSettingRenderer = ModalSetting;
using IModalSettingObservable = const ModalSetting;

}  // namespace Vorlan::Presentation::Home::View
