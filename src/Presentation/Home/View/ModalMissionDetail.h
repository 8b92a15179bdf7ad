#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/HomeMenu/View/HomeMenuViews.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// A mission's detail, seen from its presenter.
class IModalMissionDetailRenderer {
 public:
  virtual void Show(const std::string& missionText, const Domain::Menu::HomeMenu::Model::Banner& banner,
                    const std::vector<Domain::Item::Model::Reward>& rewards) = 0;

 protected:
  ~IModalMissionDetailRenderer() = default;
};
class IModalMissionDetailObservable {
 public:
  /// The banner whose link the move button follows.
  [[nodiscard]] virtual Stream<Domain::Menu::HomeMenu::Model::Banner> OnMove() const = 0;

 protected:
  ~IModalMissionDetailObservable() = default;
};

/// A mission's text, its banner when it has one, its rewards, and the button to where it is played.
class ModalMissionDetail final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalMissionDetailParameters>,
                                 public IModalMissionDetailRenderer,
                                 public IModalMissionDetailObservable {
 public:
  void Show(const std::string& missionText, const Domain::Menu::HomeMenu::Model::Banner& banner,
            const std::vector<Domain::Item::Model::Reward>& rewards) override;
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::Banner> OnMove() const override { return move_; }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalMissionDetailParameters& parameters) override;
  void OnStart() override;

  Engine::Ref<Engine::Label> contentText_{this, "contentText"};
  Engine::Ref<Menu::HomeMenu::View::Banner> banner_{this, "banner"};
  Engine::RefList<Item::View::Reward> rewards_{this, "rewards"};
  Engine::Ref<Engine::Button> moveButton_{this, "moveButton"};
  /// Under the move button, it takes the taps that a disabled move button leaves, to tell why.
  Engine::Ref<Engine::Button> deactiveButton_{this, "deactiveButton"};
  Domain::Menu::HomeMenu::Model::Banner shown_;
  std::pair<bool, std::string> status_{false, {}};
  std::function<void(Engine::SceneObject& parent, const std::string& text)> popupText_;
  Subject<Domain::Menu::HomeMenu::Model::Banner> move_;
};

}  // namespace Vorlan::Presentation::Home::View
