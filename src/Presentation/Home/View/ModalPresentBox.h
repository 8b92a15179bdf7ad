#pragma once

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/HomeMenu/Model/Present.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// One present of the box: what it holds, why it came, and until when it can be taken. It is as high as its comment needs,
/// so its list sizes each row.
class PresentBoxScrollItem final : public Engine::Component,
                                   public App::ScrollRect::IItemView<Domain::Menu::HomeMenu::Model::Present> {
 public:
  static constexpr float OneLineHeight = 106;
  static constexpr float TwoLineHeight = 134;

  /// The clock that the rows compare expiry dates with; set before the list fills them.
  void SetTimeNow(DateTime now) { now_ = now; }
  void Show(const Domain::Menu::HomeMenu::Model::Present& present) override;
  [[nodiscard]] Stream<> OnReceive() const { return receiveButton_->OnClick(); }
  /// The present that it shows now; cells are reused.
  [[nodiscard]] const Domain::Menu::HomeMenu::Model::Present& Current() const { return present_; }

 private:
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<Engine::Label> comment_{this, "comment"};
  Engine::Ref<Engine::SceneObject> shortCommentBar_{this, "shortCommentBar"};
  Engine::Ref<Engine::SceneObject> longCommentBar_{this, "longCommentBar"};
  Engine::Ref<Engine::Label> datePrefix_{this, "datePrefix"};
  Engine::Ref<Engine::Label> date_{this, "date"};
  Engine::Ref<Engine::Label> createdAt_{this, "createdAt"};
  Engine::Ref<Engine::Button> receiveButton_{this, "receiveButton"};
  Engine::Ref<Engine::Label> status_{this, "status"};
  Domain::Menu::HomeMenu::Model::Present present_;
  DateTime now_;
};

/// The present box: a tab for what waits and one for what was taken, a page of either, and the pager between pages.
class ModalPresentBox final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters> {
 public:
  using TabType = Domain::Menu::HomeMenu::Model::PresentBoxTabType;
  using Present = Domain::Menu::HomeMenu::Model::Present;

  void Show(TabType tabType, const Domain::Menu::HomeMenu::Model::Presents& presents, DateTime now, bool isFirst);

  [[nodiscard]] Stream<> OnClickAllReceive() const { return allReceiveButton_->OnClick(); }
  [[nodiscard]] Stream<Present> OnClickReceive() const { return receive_; }
  [[nodiscard]] Stream<TabType> OnClickTab() const;
  /// Also closes the modal.
  [[nodiscard]] Stream<> OnClickClose() const { return close_->OnClick(); }
  [[nodiscard]] Stream<> OnClickPrevious() const { return previousButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickNext() const { return nextButton_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void SetPages(int page, int maxPage);
  void Fill(std::vector<Present> presents);

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<App::ScrollRect::LoopScrollView> list_{this, "list"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::Button> allReceiveButton_{this, "allReceiveButton"};
  Engine::RefList<Engine::SceneObject> emptyTexts_{this, "emptyTexts"};
  Engine::RefList<Engine::SceneObject> cautionTexts_{this, "cautionTexts"};
  Engine::Ref<Engine::SceneObject> pagerRoot_{this, "pagerRoot"};
  Engine::Ref<Engine::Label> pageText_{this, "pageText"};
  Engine::Ref<Engine::Button> previousButton_{this, "previousButton"};
  Engine::Ref<Engine::Button> nextButton_{this, "nextButton"};
  Engine::Ref<Common::View::NotificationBadge> badge_{this, "badge"};
  Subject<Present> receive_;
  DateTime now_;
  bool isOpened_ = false;
  std::optional<std::vector<Present>> waiting_;
};

}  // namespace Vorlan::Presentation::Home::View
