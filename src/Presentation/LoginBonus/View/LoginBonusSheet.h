/*
 * Declares the parts that a login bonus sheet is built from, whatever its layout. Data goes down
 * through SetData, from sheet to day cell to reward icon, and readiness comes back up as streams
 * that each level counts. Show may only follow once the data is set, since it reads the stored
 * model. A menu holds sheets as LoginBonusSheet and drives them through ILoginBonus, while each
 * layout supplies its own Cells.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Item/View/ItemIcon.h"

namespace Vorlan::Presentation::LoginBonus::View {

namespace Model = Domain::Menu::LoginBonusMenu::Model;

/// One reward of a day: its picture, its amount and its stamp. Readiness is reported once its picture has loaded or failed to.
class LoginBonusItemIcon final : public Engine::Component {
 public:
  void SetData(const Model::LoginBonusRewardModel& model);
  void Show(bool isToday);
  void ShowGetAnimation();
  // Emits the icon's reward when the stamp's animation state is left, not when the stamp starts.
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnFinishGetAnimation() const { return finished_; }
  // Emits once for each picture request that settles, so a refilled icon reports again and
  // listeners must restart their count.
  [[nodiscard]] Stream<> OnCompleteAsset() const { return completed_; }

 private:
  void Awake() override;
  void OnEnable() override;
  void Apply(Model::LoginBonusItemIconStatus status);
  void FadeBlack(std::function<void()> then);
  void Choose(std::string trigger);

  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Animator> animator_{this, "animator"};
  Engine::Ref<Engine::Graphic> blackImage_{this, "blackImage"};
  Engine::RefList<Engine::SceneObject> amountObjects_{this, "amountObjects"};
  Model::LoginBonusRewardModel model_;
  // The trigger chosen last. It is read when the animator becomes ready and again when the object
  // is enabled.
  std::string selectAnimationTrigger_;
  // Holds the running darkening; clearing it keeps two fades from working on the same overlay.
  Lifetime fade_;
  // Holds the wait for the animator to be initialized.
  Lifetime trigger_;
  Subject<Model::LoginBonusRewardModel> finished_;
  Subject<> completed_;
};

/// A day of a sheet, in either layout.
class BaseLoginBonusRewardCell : public Engine::Component {
 public:
  virtual void SetData(const Model::LoginBonusRewardCellModel& model) {
    model_ = model;
    // The number of the normal reward stands for the whole day, and a granted advert reward finds
    // its cell by it.
    SequenceNum = model.Normal.SequenceNum;
  }
  // The three steps below do nothing by default, so a layout overrides only those it has a picture
  // for.
  virtual void Show() {}
  virtual void ShowTodayGet() {}
  virtual void ShowTodayCellEffect() {}
  [[nodiscard]] bool IsTodayReward() const { return model_.IsTodayReward; }
  [[nodiscard]] const Model::LoginBonusRewardCellModel& CellModel() const { return model_; }

  // Stays 0 until SetData has run.
  int SequenceNum = 0;

 protected:
  Model::LoginBonusRewardCellModel model_;
};

/// A sheet in the menu: shown, hidden, filled and told when its pictures are in.
class ILoginBonus {
 public:
  virtual ~ILoginBonus() = default;
  virtual void Show(bool visible) = 0;
  [[nodiscard]] virtual int LoginBonusSettingId() const = 0;
  [[nodiscard]] virtual int LoginBonusSheetGroupId() const = 0;
  [[nodiscard]] virtual int LoginBonusAdRewardGroupId() const = 0;
  virtual void Destroy() = 0;
  virtual void SetData(const Model::LoginBonusTopViewModel& model) = 0;
  [[nodiscard]] virtual bool IsLogin() const = 0;
  [[nodiscard]] virtual Stream<> OnCompleteAsset() const = 0;
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
};

/// What both layouts share: the model, the background, the close button, the completion band and the login's timed stamp.
class LoginBonusSheet : public Engine::Component, public ILoginBonus {
 public:
  [[nodiscard]] int LoginBonusSettingId() const override { return model_.LoginBonusSettingId; }
  [[nodiscard]] int LoginBonusSheetGroupId() const override { return model_.LoginBonusSheetGroupId; }
  // Taken from the sheet group, unlike the two ids above, which lie in the model itself. A granted
  // advert reward is matched to its sheet by this id.
  [[nodiscard]] int LoginBonusAdRewardGroupId() const override { return model_.LoginBonusSheetGroup.LoginBonusAdRewardGroupId; }
  void Destroy() override { Object().Destroy(); }
  [[nodiscard]] bool IsLogin() const override { return model_.IsLogin; }
  [[nodiscard]] Stream<> OnCompleteAsset() const override { return completed_; }
  [[nodiscard]] Stream<> OnClose() const override { return closeButton_->OnClick(); }

 protected:
  /// Where the sheets' pictures are.
  static constexpr const char* SheetFolder = "Sprites/02_UI/014_LoginBonus";

  /// The day cells, in order.
  [[nodiscard]] virtual std::vector<BaseLoginBonusRewardCell*> Cells() const = 0;
  /// Those of `cells` that still exist, for `Cells`.
  template <class Cell>
  [[nodiscard]] static std::vector<BaseLoginBonusRewardCell*> Existing(const std::vector<Engine::Handle<Cell>>& cells) {
    std::vector<BaseLoginBonusRewardCell*> existing;
    for (const auto& cell : cells) {
      if (cell) existing.push_back(cell.Get());
    }
    return existing;
  }
  // The first of Cells whose reward is today's, or null when there is none.
  [[nodiscard]] BaseLoginBonusRewardCell* TodayCell() const;
  void ShowBand(const char* trigger);
  void HideBand() { completeBand_->Object().SetActive(false); }
  void LoadBackground(const std::string& name, std::function<void()> then);

  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Engine::Ref<Engine::Animator> completeBand_{this, "completeBand"};
  Engine::Ref<Common::View::ContentImage> backgroundImage_{this, "backgroundImage"};
  Model::LoginBonusTopViewModel model_;
  // Covers the background request. A new request clears it, so the step that follows an older
  // picture does not run on newer data.
  Lifetime loading_;
  // Covers the timed steps of the login's stamp, which start afresh when the sheet is shown again.
  Lifetime animation_;
  // Emitted by the layout, which decides what has to be in before the sheet counts as ready.
  Subject<> completed_;
};

}  // namespace Vorlan::Presentation::LoginBonus::View
