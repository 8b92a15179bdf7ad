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

  /// The two clocks of the page, set before the list fills its rows: the remaining time is counted on the game's, while the
  /// expired state follows the device's.
  void SetTimeNow(DateTime now, DateTime deviceNow) {
    now_ = now;
    deviceNow_ = deviceNow;
  }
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
  DateTime deviceNow_;
};

using Domain::Menu::HomeMenu::Model::Present;
using Domain::Menu::HomeMenu::Model::PresentBoxTabType;

/// The pager's two buttons.
class IPresentBoxPagesObservable {
 public:
  [[nodiscard]] virtual Stream<> OnClickPrevious() const = 0;
  [[nodiscard]] virtual Stream<> OnClickNext() const = 0;

 protected:
  ~IPresentBoxPagesObservable() = default;
};

/// The page on show among all, with the buttons to the one before and after it.
class PresentBoxPages final : public Engine::Component, public IPresentBoxPagesObservable {
 public:
  static constexpr const char* PageFormat = "{0}/{1}";

  void SetText(int currentPage, int maxPage);
  [[nodiscard]] Stream<> OnClickPrevious() const override { return previousButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickNext() const override { return nextButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Label> pageText_{this, "pageText"};
  Engine::Ref<Engine::Button> previousButton_{this, "previousButton"};
  Engine::Ref<Engine::Button> nextButton_{this, "nextButton"};
};

class IPresentBoxTabGroupObservable {
 public:
  [[nodiscard]] virtual Stream<PresentBoxTabType> OnClick() const = 0;

 protected:
  ~IPresentBoxTabGroupObservable() = default;
};

/// The tabs of what waits and what was taken. It starts on the first, which tells of it as a tap does.
class PresentBoxTabGroup final : public Engine::Component, public IPresentBoxTabGroupObservable {
 public:
  [[nodiscard]] Stream<PresentBoxTabType> OnClick() const override {
    return tabGroup_->OnTapped().Select([](int key) { return static_cast<PresentBoxTabType>(key); });
  }

 private:
  void Start() override { tabGroup_->Initialize(0); }

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
};

/// Fills its recycling list with a row for each present of a page, in the server's order.
class PresentBoxScrollViewInitializer final : public Engine::Component {
 public:
  void SetUp(std::vector<Present> presents) {
    Object().Require<App::ScrollRect::LoopScrollView>().SetUp(cell_.Get(), std::move(presents));
  }
  /// Each row as it is made; rows are reused.
  [[nodiscard]] Stream<PresentBoxScrollItem*> OnCreated() const {
    return Object().Require<App::ScrollRect::LoopScrollView>().OnCreated<PresentBoxScrollItem>();
  }

 private:
  Engine::TemplateRef cell_{this, "cell"};
};

/// The present box, seen from its presenter.
class IModalPresentBoxRenderer {
 public:
  /// `now` is the game's time, `deviceNow` the device's local time.
  virtual void Show(PresentBoxTabType tabType, const Domain::Menu::HomeMenu::Model::Presents& presents, DateTime now,
                    DateTime deviceNow, bool isFirst) = 0;

 protected:
  ~IModalPresentBoxRenderer() = default;
};
class IModalPresentBoxObservable {
 public:
  [[nodiscard]] virtual Stream<> OnClickAllReceive() const = 0;
  [[nodiscard]] virtual Stream<Present> OnClickReceive() const = 0;
  [[nodiscard]] virtual Stream<PresentBoxTabType> OnClickTab() const = 0;
  /// Also closes the modal.
  [[nodiscard]] virtual Stream<> OnClickClose() const = 0;
  [[nodiscard]] virtual Stream<> OnClickPrevious() const = 0;
  [[nodiscard]] virtual Stream<> OnClickNext() const = 0;

 protected:
  ~IModalPresentBoxObservable() = default;
};

/// The present box: a tab for what waits and one for what was taken, a page of either, and the pager between pages.
class ModalPresentBox final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters>,
                              public IModalPresentBoxRenderer,
                              public IModalPresentBoxObservable {
 public:
  void Show(PresentBoxTabType tabType, const Domain::Menu::HomeMenu::Model::Presents& presents, DateTime now, DateTime deviceNow,
            bool isFirst) override;

  [[nodiscard]] Stream<> OnClickAllReceive() const override { return allReceiveButton_->OnClick(); }
  [[nodiscard]] Stream<Present> OnClickReceive() const override { return receive_; }
  [[nodiscard]] Stream<PresentBoxTabType> OnClickTab() const override { return tabGroup_->OnClick(); }
  [[nodiscard]] Stream<> OnClickClose() const override { return close_->OnClick(); }
  [[nodiscard]] Stream<> OnClickPrevious() const override { return pages_->OnClickPrevious(); }
  [[nodiscard]] Stream<> OnClickNext() const override { return pages_->OnClickNext(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<PresentBoxTabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<PresentBoxScrollViewInitializer> list_{this, "list"};
  Engine::Ref<Engine::Button> allReceiveButton_{this, "allReceiveButton"};
  Engine::RefList<Engine::SceneObject> emptyTexts_{this, "emptyTexts"};
  Engine::RefList<Engine::SceneObject> cautionTexts_{this, "cautionTexts"};
  /// Also the pager's root.
  Engine::Ref<PresentBoxPages> pages_{this, "pagerRoot"};
  Engine::Ref<Common::View::NotificationBadge> badge_{this, "badge"};
  Subject<Present> receive_;
  DateTime now_;
  DateTime deviceNow_;
  bool isOpened_ = false;
  std::optional<std::vector<Present>> waiting_;
};

}  // namespace Vorlan::Presentation::Home::View
