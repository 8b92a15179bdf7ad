/*
 * Draws the login bonus menu in three levels: a top view holds the sheets, a sheet holds its day
 * cells, and a cell drives one or two reward icons. Models travel down through SetData and are
 * kept by value, so the later Show calls need no model and rely on SetData having run first.
 * Events travel back up as streams over private Subjects: pictures ready, stamp finished, advert
 * buttons and close. Readiness is counted on the way, a standard cell waiting for its two icons
 * and its sheet for its cells. Lifetime members bound the subscriptions, and Handles refer to
 * spawned objects that may be destroyed earlier.
 */
#pragma once

#include <vector>

#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Unit/View/UISkeletonUnit.h"
#include "Presentation/UsefulPass/View/AdSkipEffectView.h"

namespace Vorlan::Presentation::LoginBonus::View {

namespace Model = Domain::Menu::LoginBonusMenu::Model;

/// One reward of a day: its picture, its amount and its stamp. Readiness is reported once its picture has loaded or failed to.
class LoginBonusItemIcon final : public Engine::Component {
 public:
  void SetData(const Model::LoginBonusRewardModel& model);
  // The cells pass their own IsTodayReward flag here, the standard one for its normal and advert
  // icons alike.
  void Show(bool isToday);
  void ShowGetAnimation();
  // Carries the reward model with the event, so a listener to several merged icons gets the reward
  // without asking which icon fired.
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnFinishGetAnimation() const { return finished_; }
  // Subscribe before calling SetData, as the standard cell does; a picture that is ready at once
  // could otherwise report before anyone listens.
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
  std::string selectAnimationTrigger_;
  // Kept apart from trigger_, so either can be cleared without ending what is tied to the other.
  Lifetime fade_;
  Lifetime trigger_;
  Subject<Model::LoginBonusRewardModel> finished_;
  Subject<> completed_;
};

/// A day of a sheet, in either layout.
class BaseLoginBonusRewardCell : public Engine::Component {
 public:
  // Overrides that need the stored model must call this base version, since IsTodayReward,
  // CellModel and SequenceNum are filled here.
  virtual void SetData(const Model::LoginBonusRewardCellModel& model) {
    model_ = model;
    SequenceNum = model.Normal.SequenceNum;
  }
  // The show steps do nothing by default, so a sheet can call them through the base pointer and a
  // layout overrides only those it has. The standard cell, for instance, leaves
  // ShowTodayCellEffect empty.
  virtual void Show() {}
  virtual void ShowTodayGet() {}
  virtual void ShowTodayCellEffect() {}
  [[nodiscard]] bool IsTodayReward() const { return model_.IsTodayReward; }
  [[nodiscard]] const Model::LoginBonusRewardCellModel& CellModel() const { return model_; }

  // Copied from the normal reward, not from the advert's. NormalLoginBonus::UpdateAdReward
  // compares it with the granted group's number to find the day to stamp.
  int SequenceNum = 0;

 protected:
  Model::LoginBonusRewardCellModel model_;
};

/// A day of the standard layout, with its reward and its advert's.
class LoginBonusRewardCell final : public BaseLoginBonusRewardCell {
 public:
  // One for the normal icon and one for the advert's. A day without an advert reward counts the
  // second itself, so the total is the same for both kinds of day.
  static constexpr int EXPECTED_ASSET_COUNT = 2;

  void SetData(const Model::LoginBonusRewardCellModel& model) override;
  void Show() override;
  // Stamps the normal reward alone; the advert's stamp waits for PlayAdRewardGet, which the sheet
  // calls once that reward is granted.
  void ShowTodayGet() override { normal_->ShowGetAnimation(); }
  void PlayAdRewardGet() { adReward_->ShowGetAnimation(); }
  // Fires for either icon's stamp, so one day can report twice: first the login reward, later the
  // advert's.
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceived() const {
    return normal_->OnFinishGetAnimation().Merge(adReward_->OnFinishGetAnimation());
  }
  [[nodiscard]] Stream<> OnCompleteAsset() const { return completed_; }

 private:
  void Count();

  Engine::Ref<Engine::Label> dayText_{this, "dayText"};
  Engine::Ref<LoginBonusItemIcon> normal_{this, "normal"};
  Engine::Ref<LoginBonusItemIcon> adReward_{this, "adReward"};
  Engine::RefList<Engine::SceneObject> todayRewardEffect_{this, "todayRewardEffect"};
  int assetCompleteCount_ = 0;
  // Holds the two icon subscriptions. Clearing it before a new SetData keeps reports for earlier
  // data out of the new count.
  Lifetime counting_;
  Subject<> completed_;
};

/// A sheet in the menu: shown, hidden, filled and told when its pictures are in.
class ILoginBonus {
 public:
  // Virtual, so deleting a sheet through this interface runs the destructor of the concrete
  // layout.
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
  // The ids and IsLogin are read from the stored model, so they describe the sheet only after
  // SetData and change with each new model.
  [[nodiscard]] int LoginBonusSettingId() const override { return model_.LoginBonusSettingId; }
  [[nodiscard]] int LoginBonusSheetGroupId() const override { return model_.LoginBonusSheetGroupId; }
  [[nodiscard]] int LoginBonusAdRewardGroupId() const override { return model_.LoginBonusSheetGroup.LoginBonusAdRewardGroupId; }
  // Destroys the scene object that carries this component, not just the component; do not use the
  // sheet afterwards.
  void Destroy() override { Object().Destroy(); }
  [[nodiscard]] bool IsLogin() const override { return model_.IsLogin; }
  [[nodiscard]] Stream<> OnCompleteAsset() const override { return completed_; }
  // Passes on the button's own clicks, with no Subject between. The standard layout shows that
  // button only for a login sheet whose background has loaded.
  [[nodiscard]] Stream<> OnClose() const override { return closeButton_->OnClick(); }

 protected:
  /// The day cells, in order.
  [[nodiscard]] virtual std::vector<BaseLoginBonusRewardCell*> Cells() const = 0;
  // Can be null: the standard layout checks the result and skips the timed stamp when there is no
  // cell for today.
  [[nodiscard]] BaseLoginBonusRewardCell* TodayCell() const;
  // The trigger picks the band's animation. The standard layout uses "Show" when a stamp ends on a
  // completed sheet, and "Finish" when the band follows from showing the sheet.
  void ShowBand(const char* trigger);
  void HideBand() { completeBand_->Object().SetActive(false); }
  // The callback holds the steps that must wait for the background, such as revealing the close
  // button in the standard layout.
  void LoadBackground(const std::string& name, std::function<void()> then);

  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Engine::Ref<Engine::Animator> completeBand_{this, "completeBand"};
  Engine::Ref<Common::View::ContentImage> backgroundImage_{this, "backgroundImage"};
  Model::LoginBonusTopViewModel model_;
  Lifetime loading_;
  // Holds the timers of the current showing. Clearing it at the start of a new one keeps an
  // earlier timer from stamping again.
  Lifetime animation_;
  Subject<> completed_;
};

/// The standard layout: a row of days, each with an advert's extra reward.
class NormalLoginBonus final : public LoginBonusSheet {
 public:
  void Show(bool visible) override;
  void SetData(const Model::LoginBonusTopViewModel& model) override;
  // Replaces the model but keeps the cells, so the granted day's stamp plays on the existing icon
  // instead of a rebuilt sheet.
  void UpdateAdReward(const Model::LoginBonusTopViewModel& model, const Model::LoginBonusAdRewardGroupModel& granted);
  // Emits the sheet's LoginBonusSettingId, as OnAdPass does, so a listener to several sheets knows
  // which one was pressed.
  [[nodiscard]] Stream<int> OnPlayAd() const { return playAd_; }
  [[nodiscard]] Stream<int> OnAdPass() const { return adPass_; }

 private:
  void Awake() override;
  [[nodiscard]] std::vector<BaseLoginBonusRewardCell*> Cells() const override;
  void UpdateBand();

  Engine::Ref<Engine::SceneObject> cellParent_{this, "cellParent"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<UsefulPass::View::AdSkipEffectView> adSkipEffectView_{this, "adSkipEffectView"};
  // Handles, not plain pointers, because a cell may be gone by the time it is reached; test one
  // before use.
  std::vector<Engine::Handle<LoginBonusRewardCell>> cells_;
  // Counts finished cells, not pictures: a sheet of 5 days is ready at 5, although its cells wait
  // for 10 icon reports.
  int assetCompleteCount_ = 0;
  Lifetime cellsLifetime_;
  Subject<int> playAd_;
  Subject<int> adPass_;
};

/// A day of the path layout. Day 0 is the path's start and holds no reward.
class SortieLoginBonusCell final : public BaseLoginBonusRewardCell {
 public:
  void SetData(const Model::LoginBonusRewardCellModel& model) override;
  void Show() override { reward_->Show(model_.IsTodayReward); }
  void ShowTodayGet() override { reward_->ShowGetAnimation(); }
  // Nothing in this class switches the effect off again after Awake, so it stays on for the life
  // of the cell unless changed from outside.
  void ShowTodayCellEffect() override { cellEffect_->SetActive(true); }
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceived() const { return reward_->OnFinishGetAnimation(); }
  // With a single icon there is nothing to add up, so its report is passed straight through,
  // unlike the standard cell's count of two.
  [[nodiscard]] Stream<> OnCompleteAsset() const { return reward_->OnCompleteAsset(); }

 private:
  // Starts with the effect hidden whatever state the template was saved in, so that only
  // ShowTodayCellEffect reveals it.
  void Awake() override { cellEffect_->SetActive(false); }

  Engine::Ref<LoginBonusItemIcon> reward_{this, "reward"};
  Engine::Ref<Engine::Label> onDayText_{this, "onDayText"};
  Engine::Ref<Engine::Label> offDayText_{this, "offDayText"};
  Engine::Ref<Engine::SceneObject> onCell_{this, "onCell"};
  Engine::Ref<Engine::SceneObject> offCell_{this, "offCell"};
  Engine::Ref<Engine::SceneObject> dayParents_{this, "DayParents"};
  Engine::Ref<Engine::SceneObject> startObject_{this, "startObject"};
  Engine::Ref<Engine::SceneObject> cellEffect_{this, "cellEffect"};
  Engine::Ref<Engine::SceneObject> dayOn_{this, "dayOn"};
  Engine::Ref<Engine::SceneObject> dayOff_{this, "dayOff"};
  Engine::Field<std::string> dayTextFormat_{this, "dayTextFormat", "<sprite name=\"{0}\">"};
};

/// A stretch of the path between two days.
class SortieCellLine final : public Engine::Component {
 public:
  void Set(Vector2 start, Vector2 end);

 private:
  Engine::Field<float> lineWidth_{this, "lineWidth", 30};
};

/// The path layout: days on a picture, joined from a start, where a hero's figure moves on a day each login and strikes the foe
/// at the end.
class SortieLoginBonus final : public LoginBonusSheet {
 public:
  void Show(bool visible) override;
  void SetData(const Model::LoginBonusTopViewModel& model) override;
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceiveReward() const { return received_; }

 private:
  // Keeps the completion band out of sight until ShowBand is called.
  void Awake() override { HideBand(); }
  [[nodiscard]] std::vector<BaseLoginBonusRewardCell*> Cells() const override;
  void Build();
  void PlaceFigures();
  /// Puts a figure, once loaded, at its place: the hero faces right and the foe left.
  Unit::View::UISkeletonUnit* Stand(const Engine::TemplatePtr& figure, Engine::SceneObject& place, bool isRight);
  /// The hero vanishes, appears at the day's cell and then does what `arrived` says.
  void Relocate(Vector2 goal, std::function<void()> arrived);
  void CountCompletion();
  void GetReward(const Model::LoginBonusRewardModel& reward);
  [[nodiscard]] Vector2 PositionOf(int index) const;

  Engine::Ref<Engine::SceneObject> cellParent_{this, "cellParent"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> lineParent_{this, "lineParent"};
  Engine::TemplateRef line_{this, "line"};
  Engine::Ref<Engine::SceneObject> startCell_{this, "startCell"};
  Engine::Ref<Common::View::ContentImage> logoImage_{this, "logoImage"};
  Engine::Ref<Engine::SceneObject> unit_{this, "unit"};
  Engine::Ref<Engine::SceneObject> enemy_{this, "enemy"};
  Engine::Field<float> unitScale_{this, "unitScale", 0.75F};
  /// How far above a cell's centre the figures' feet are, so that they stand on it rather than over its reward.
  Engine::Field<float> figureLift_{this, "figureLift", 44};
  Engine::Handle<Unit::View::UISkeletonUnit> unitFigure_;
  Engine::Handle<Unit::View::UISkeletonUnit> enemyFigure_;
  std::vector<Engine::Handle<SortieLoginBonusCell>> cells_;
  int assetCompleteCount_ = 0;
  int loadCompleteCount_ = 0;
  Lifetime cellsLifetime_;
  Subject<Model::LoginBonusRewardModel> received_;
};

/// The menu's sheets: one after another at the login, paged otherwise.
class LoginBonusTopView final : public Engine::Component, public Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusTopRenderer {
 public:
  void Show(const Model::LoginBonuses& bonuses) override;
  void ReceiveReward(const Model::LoginBonuses& bonuses, const Model::LoginBonusAdRewardGroupModel& granted) override;
  void Remove() override;

  [[nodiscard]] Stream<int> OnPlayAd() const { return playAd_; }
  [[nodiscard]] Stream<int> OnAdPass() const { return adPass_; }
  [[nodiscard]] Stream<> OnClose() const { return close_; }
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceiveReward() const { return received_; }

 private:
  void Awake() override;
  void Page(int step);
  void CloseBonusView();
  void SetPageText();
  [[nodiscard]] ILoginBonus* SheetAt(std::size_t index) const;

  Engine::Ref<Engine::Label> pageText_{this, "pageText"};
  Engine::Ref<Engine::Button> nextButton_{this, "nextButton"};
  Engine::Ref<Engine::Button> prevButton_{this, "prevButton"};
  Engine::TemplateRef normalLoginBonus_{this, "normalLoginBonus"};
  Engine::TemplateRef sortieLoginBonus_{this, "sortieLoginBonus"};
  Engine::Ref<Engine::SceneObject> bonusParents_{this, "bonusParents"};
  Engine::Ref<Engine::SceneObject> optionObject_{this, "optionObject"};
  // Typed by the shared base, so standard and path sheets sit in one list and keep their order.
  std::vector<Engine::Handle<LoginBonusSheet>> sheets_;
  int currentPage_ = 0;
  std::size_t nowIndex_ = 0;
  bool isShowed_ = false;
  Lifetime sheetsLifetime_;
  Subject<int> playAd_;
  Subject<int> adPass_;
  Subject<> close_;
  Subject<Model::LoginBonusRewardModel> received_;
};

}  // namespace Vorlan::Presentation::LoginBonus::View
