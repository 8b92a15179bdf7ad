/*
 * Translates pages of the present box and the answer to receiving presents. A receipt is itself a
 * page, so TranslateReceipt runs TranslatePresents first and then adds what was received and what
 * is left.
 */
#include "Data/Translation/Home/Present.h"

#include "Data/Translation/Answers.h"
#include "Data/Translation/Rows.h"

namespace Vorlan::Data::Translation {

// The paging numbers are the server's own. PresentList can be shorter than they suggest, because
// presents of unknown items are dropped from it.
HomeModel::Presents Present::TranslatePresents(HomeModel::PresentBoxTabType tab,
                                               const Api::Response::PresentListData& data) const {
  return {.Page = data.CurrentPage,
          .MaxPage = data.LastPage,
          .PerPage = data.PerPage,
          .Total = data.Total,
          .PresentList = TranslateEach(data.Data, [this](const auto& entry) { return TranslatePresent(entry); }),
          .TabType = tab};
}

HomeModel::Presents Present::TranslateReceipt(const Api::Response::PresentReceiveData& data) const {
  // The page in a receipt is always labelled as the NotReceived tab, whichever presents were
  // taken.
  auto page = TranslatePresents(HomeModel::PresentBoxTabType::NotReceived, data);
  page.ReceivedItems = RewardsOf(rewards_, data.ReceiveResult.ReceiveItems);
  page.NotReceivedItemCount = data.ReceiveResult.NotReceiveCount;
  page.RemainPresentCount = data.Badges.PresentCount;
  return page;
}

std::optional<HomeModel::Present> Present::TranslatePresent(const Api::Response::PresentEntry& entry) const {
  auto item = RewardOf(rewards_, entry).Item;
  // This check comes before the dates are read, so an entry with an unknown item is left out even
  // when its CreatedAt would throw.
  if (!item) return std::nullopt;
  return HomeModel::Present{.Id = entry.Id,
                            .Item = std::move(item),
                            .Amount = entry.Amount,
                            .ExtendValue = entry.ExtendValue,
                            .Comment = entry.Comment,
                            .IsReceived = entry.IsReceived == 1,
                            .ReceivedAt = DateTime::TryParse(entry.ReceivedAt),
                            .ExpiresDate = DateTime::TryParse(entry.ExpiresDate),
                            .CreatedAt = DateTime::Parse(entry.CreatedAt)};
}

}  // namespace Vorlan::Data::Translation
