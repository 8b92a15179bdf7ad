#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassPorts.h"
#include "Domain/User/Model/Wallet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The season pass menu: the player's rank, the two reward tracks with the main and the loop reward, the premium track's lock and
/// the top buttons.
namespace Vorlan::Presentation::Menu::SeasonPassMenu::View {

namespace Model = Domain::Menu::SeasonPassMenu::Model;
class SeasonPassItemIcon;

/// A reward that the player has asked for, and the icon that asked, which is made receivable again when the request fails.
struct ReceiveRequest {
  Model::SeasonPassItemIcon Reward;
  Engine::Handle<SeasonPassItemIcon> Icon;
};

/// The track's taps: a reward whose get band has run, to be asked for. While a request runs the track holds its taps.
class ISeasonPassRewardObservable {
 public:
  virtual ~ISeasonPassRewardObservable() = default;
  [[nodiscard]] virtual Stream<ReceiveRequest> OnReceiveReward() const = 0;
  virtual void SetInteractable(bool isInteractable) = 0;
};

class ISeasonPassAllReceiveObservable {
 public:
  virtual ~ISeasonPassAllReceiveObservable() = default;
  [[nodiscard]] virtual Stream<> OnTappedAllReceive() const = 0;
};

class ISeasonPassPremiumObservable {
 public:
  virtual ~ISeasonPassPremiumObservable() = default;
  /// The key's animation has ended, and the premium icons may play their unlock.
  [[nodiscard]] virtual Stream<> OnFinishUnlockAnimation() const = 0;
};

class ISeasonPassTopButtonObservable {
 public:
  virtual ~ISeasonPassTopButtonObservable() = default;
  [[nodiscard]] virtual Stream<Model::SeasonPassTopButtonType> OnClick() const = 0;
};

/// One reward on a track: hidden, waiting for the premium unlock, locked, receivable, being received or received. A tap on a
/// receivable one plays its band and then asks for it; until it is refreshed or given back, further taps do nothing.
class SeasonPassItemIcon final : public Engine::Component {
 public:
  /// Absent hides the icon.
  void SetData(const std::optional<Model::SeasonPassItemIcon>& model);
  /// Fades the premium lock away, then shows the icon's state.
  void PlayUnlock();
  /// The request failed: the reward can be tapped again.
  void CancelReceive();
  [[nodiscard]] Stream<ReceiveRequest> OnReceive() const { return received_; }
  [[nodiscard]] bool IsPremium() const { return model_ && model_->IsPremium; }

 private:
  void Awake() override;
  void UpdateState();
  void Tapped();

  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
  Engine::Ref<Engine::Animator> getAnimator_{this, "getAnimator"};
  Engine::Ref<Engine::Animator> passItemAnimator_{this, "passItemAnimator"};
  Engine::Ref<Engine::CanvasGroup> lockImage_{this, "lockImage"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  std::optional<Model::SeasonPassItemIcon> model_;
  bool isReceiving_ = false;
  Lifetime receiving_;
  Lifetime fade_;
  Subject<ReceiveRequest> received_;
};

/// A rank's row: its number, the free and the premium reward, and a background for a normal, the main or the loop row, lit
/// once the rank is reached.
class SeasonPassRewardCell final : public Engine::Component {
 public:
  void SetData(const Model::SeasonPassRewardCell& model);
  void Reset();
  void PlayUnlock() { premiumIcon_->PlayUnlock(); }
  [[nodiscard]] int RankId() const { return rankId_; }
  [[nodiscard]] Stream<ReceiveRequest> OnReceive() const { return normalIcon_->OnReceive().Merge(premiumIcon_->OnReceive()); }

 private:
  /// The normal, the main and the loop row's background, each with its object for a reached and an unreached rank.
  Engine::RefList<Engine::SceneObject> backgrounds_{this, "backgrounds"};
  Engine::RefList<Engine::SceneObject> onObjects_{this, "onObjects"};
  Engine::RefList<Engine::SceneObject> offObjects_{this, "offObjects"};
  Engine::Ref<Engine::Label> rankText_{this, "rankText"};
  Engine::Ref<SeasonPassItemIcon> normalIcon_{this, "normalIcon"};
  Engine::Ref<SeasonPassItemIcon> premiumIcon_{this, "premiumIcon"};
  int rankId_ = 0;
};

/// The track: the main and the loop reward in cells of their own, and a row for every other rank, made at the first fill and
/// kept after. While a request is out nothing on it can be tapped.
class SeasonPassRewardManager final : public Engine::Component, public ISeasonPassRewardObservable {
 public:
  void Show(const Model::SeasonPassRewardListModel& track);
  void Reset();
  void PlayUnlock();
  void SetInteractable(bool isInteractable) override { group_->SetInteractable(isInteractable); }
  [[nodiscard]] Stream<ReceiveRequest> OnReceiveReward() const override { return received_; }

 private:
  void Pass(SeasonPassRewardCell& cell);

  Engine::Ref<SeasonPassRewardCell> mainCell_{this, "mainCell"};
  Engine::Ref<SeasonPassRewardCell> loopCell_{this, "loopCell"};
  Engine::TemplateRef rowTemplate_{this, "rowTemplate"};
  Engine::Ref<Engine::SceneObject> rowParent_{this, "rowParent"};
  Engine::Ref<Engine::CanvasGroup> group_{this, "group"};
  std::vector<Engine::Handle<SeasonPassRewardCell>> rows_;
  bool isFixedCellsPassed_ = false;
  Subject<ReceiveRequest> received_;
};

/// The rank, its gauge and points, the pass's period and the time left.
class SeasonPassUserRank final : public Engine::Component {
 public:
  void Show(const Model::SeasonPassRank& rank);
  void Reset();

 private:
  Engine::Ref<Engine::Slider> rankGauge_{this, "rankGauge"};
  Engine::Ref<Engine::Label> rankValueText_{this, "rankValueText"};
  Engine::Ref<Engine::Label> rankText_{this, "rankText"};
  Engine::Ref<Engine::Label> periodText_{this, "periodText"};
  Engine::Ref<Engine::Label> limitText_{this, "limitText"};
};

/// The menu's view of the track and the rank.
class SeasonPassTopViewManager final : public Engine::Component,
                                       public Domain::Menu::SeasonPassMenu::UseCase::ISeasonPassTopRenderer {
 public:
  void ShowReward(const Model::SeasonPassRewardListModel& track) override { rewards_->Show(track); }
  void ShowRank(const Model::SeasonPassRank& rank) override { userRank_->Show(rank); }
  void Reset() override;
  void ShowUnlockAnimation() override { rewards_->PlayUnlock(); }
  [[nodiscard]] SeasonPassRewardManager& Rewards() const { return *rewards_; }

 private:
  Engine::Ref<SeasonPassRewardManager> rewards_{this, "rewards"};
  Engine::Ref<SeasonPassUserRank> userRank_{this, "userRank"};
};

/// The lock of the premium track, and the key that opens it once for each pass.
class SeasonPassPremium final : public Engine::Component,
                                public Domain::Menu::SeasonPassMenu::UseCase::ISeasonPassPremiumRenderer,
                                public ISeasonPassPremiumObservable {
 public:
  void Show(bool isLocked) override { keyObject_->SetActive(isLocked); }
  void ShowUnlockAnimation(bool isPlayed) override;
  [[nodiscard]] Stream<> OnFinishUnlockAnimation() const override { return finished_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Animator> keyAnimator_{this, "keyAnimator"};
  Engine::Ref<Engine::SceneObject> keyAnimationObject_{this, "keyAnimationObject"};
  Engine::Ref<Engine::SceneObject> keyObject_{this, "keyObject"};
  Engine::Ref<Engine::CanvasGroup> lockImage_{this, "lockImage"};
  Lifetime fade_;
  Subject<> finished_;
};

/// Receives every reward that is due with one tap.
class SeasonPassAllReceiveButton final : public Engine::Component,
                                         public Domain::Menu::SeasonPassMenu::UseCase::ISeasonPassAllReceiveButtonRenderer,
                                         public ISeasonPassAllReceiveObservable {
 public:
  void Show(bool isShown) override { button_->SetInteractable(isShown); }
  [[nodiscard]] Stream<> OnTappedAllReceive() const override { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
};

/// A button at the top of the menu, which says what it is for.
class SeasonPassTopButton final : public Engine::Component {
 public:
  [[nodiscard]] Model::SeasonPassTopButtonType ButtonType() const { return buttonType_; }
  [[nodiscard]] Stream<> OnClick() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Field<Model::SeasonPassTopButtonType> buttonType_{this, "buttonType"};
};

class SeasonPassTopButtonManager final : public Engine::Component, public ISeasonPassTopButtonObservable {
 public:
  [[nodiscard]] Stream<Model::SeasonPassTopButtonType> OnClick() const override { return clicked_; }

 private:
  void Awake() override;

  Engine::RefList<SeasonPassTopButton> buttons_{this, "buttons"};
  Subject<Model::SeasonPassTopButtonType> clicked_;
};

}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::View
