/*
 * Fills the present box a page at a time and reports a tap on a row's receive button as the
 * present that the row shows. Show stores the page's two clocks before it sets up the list,
 * because new cells take them in the OnCreated handler. A first page that arrives before the
 * window has opened is parked in waiting_, and the OnOpened handler sets it up.
 */
#include "Presentation/Home/View/ModalPresentBox.h"

#include "App/Extensions/DateTimeExtensions.h"
#include "Core/Format.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(PresentBoxScrollItem);
VORLAN_COMPONENT(PresentBoxPages);
VORLAN_COMPONENT(PresentBoxTabGroup);
VORLAN_COMPONENT(PresentBoxScrollViewInitializer);
VORLAN_COMPONENT(ModalPresentBox);

namespace {
constexpr const char* DateFormat = "yyyy/MM/dd";
}

void PresentBoxScrollItem::Show(const Domain::Menu::HomeMenu::Model::Present& present) {
  present_ = present;
  reward_->Initialize(present.Item, present.Amount);
  comment_->SetText(present.Comment);
  // Laid out at the row's present breadth, which its list gives it before it fills it.
  Engine::Layout::Rebuild(Object());
  // One line, or no comment, gives a row 106 high with the short bar; two lines or more give 134
  // with the long one.
  const bool isOneLine = comment_->LineCount() <= 1;
  Object().SetHeight(isOneLine ? OneLineHeight : TwoLineHeight);
  shortCommentBar_->SetActive(isOneLine);
  longCommentBar_->SetActive(!isOneLine);
  // The date of receipt goes before the deadline, so a present that has both shows when it was
  // taken.
  if (present.ReceivedAt) {
    date_->SetText(present.ReceivedAt->ToString(DateFormat));
  } else if (present.ExpiresDate) {
    date_->SetText(App::Extensions::GetRestTimeText(*present.ExpiresDate, now_));
  } else {
    date_->SetText("無期限");
  }
  createdAt_->SetText(present.CreatedAt.ToString(DateFormat));
  // A received present never counts as expired, so at most one of the two end states holds.
  const bool isExpired = !present.IsReceived && present.IsExpired(deviceNow_);
  const bool canReceive = !present.IsReceived && !isExpired;
  receiveButton_->Object().SetActive(canReceive);
  datePrefix_->SetText(present.IsReceived ? "受取日：" : isExpired ? "期限切れ日：" : "受取期限：");
  status_->Object().SetActive(!canReceive);
  // A present that can still be received gets the expired text too, but its label is hidden by the
  // line above.
  status_->SetText(present.IsReceived ? "受取済" : "期限切れ");
}

void PresentBoxPages::SetText(int currentPage, int maxPage) {
  pageText_->SetText(Format(PageFormat, currentPage, maxPage));
  // Pages count from 1: page 1 of 3 reads "1/3" with only the next button enabled.
  previousButton_->SetInteractable(currentPage > 1);
  nextButton_->SetInteractable(currentPage < maxPage);
}

void ModalPresentBox::OnInitialize(Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters&) {
  // Every setting up makes new cells, so each learns the clock of the page that it shows.
  list_->OnCreated().Subscribe(lifetime_, [this](PresentBoxScrollItem* cell) {
    cell->SetTimeNow(now_, deviceNow_);
    // The present is read at the tap, since a reused cell may by then show another one.
    cell->OnReceive().Subscribe(lifetime_, [this, cell] { receive_.OnNext(cell->Current()); });
  });
  OnOpened().First().Subscribe(lifetime_, [this] {
    isOpened_ = true;
    if (waiting_) list_->SetUp(*std::exchange(waiting_, std::nullopt));
  });
}

void ModalPresentBox::Show(PresentBoxTabType tabType, const Domain::Menu::HomeMenu::Model::Presents& presents, DateTime now,
                           DateTime deviceNow, bool isFirst) {
  now_ = now;
  deviceNow_ = deviceNow;
  const bool isNotReceived = tabType == PresentBoxTabType::NotReceived;
  const bool isEmpty = presents.PresentList.empty();
  allReceiveButton_->Object().SetActive(isNotReceived);
  allReceiveButton_->SetInteractable(!isEmpty);
  // The tab's numeric value is the index into both text lists, so their order has to follow
  // PresentBoxTabType.
  for (std::size_t i = 0; i < emptyTexts_.size(); ++i) {
    emptyTexts_[i].SetActive(isEmpty && static_cast<int>(i) == static_cast<int>(tabType));
  }
  for (std::size_t i = 0; i < cautionTexts_.size(); ++i)
    cautionTexts_[i].SetActive(static_cast<int>(i) == static_cast<int>(tabType));
  pages_->Object().SetActive(!isEmpty && presents.MaxPage > 1);
  pages_->SetText(presents.Page, presents.MaxPage);
  badge_->Initialize(isNotReceived && !isEmpty, 0);
  // The first page waits for the opening animation, so that its rows do not appear ahead of the window.
  if (isFirst && !isOpened_) {
    waiting_ = presents.PresentList;
  } else {
    // Drops a parked first page, which would otherwise replace this newer one when the opening
    // ends.
    waiting_.reset();
    list_->SetUp(presents.PresentList);
  }
}

}  // namespace Vorlan::Presentation::Home::View
