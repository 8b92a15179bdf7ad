#include "Domain/Menu/HomeMenu/UseCase/PresentReceive.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {
namespace {

/// The server's pages count from 1, so that an answer which names none was a receipt all the same, of which nothing can be shown.
bool NamesNoPage(const Model::Presents& page) { return page.Page < 1; }

}  // namespace

void PresentReceive::Do(const Box& box, int presentId) {
  const auto show = [this, box](const Model::Presents& page) {
    if (NamesNoPage(page)) return ShowAgain(box);
    if (!page.ReceivedItems.empty()) {
      ShowRewards(page, false);
    } else if (page.NotReceivedItemCount > 0) {
      Tell("アイテム所持上限に達しているため\nアイテムを受け取れませんでした");
    }
    ShowPage(box, page);
  };
  service_.RequestPresentReceive(lifetime_, box->Presents.Page, {presentId}, show, [] { Log::Error("プレゼント受け取り失敗"); });
}

void PresentReceive::DoAll(const Box& box) {
  std::vector<int> ids;
  for (const Model::Present& present : box->Presents.PresentList) ids.push_back(present.Id);
  const auto show = [this, box](const Model::Presents& page) {
    if (NamesNoPage(page)) return ShowAgain(box);
    page.ReceivedItems.empty() ? Tell("アイテム所持上限に足しているため\nアイテムを受け取れませんでした")
                               : ShowRewards(page, page.NotReceivedItemCount > 0);
    ShowPage(box, page);
  };
  service_.RequestPresentReceive(lifetime_, box->Presents.Page, std::move(ids), show,
                                 [] { Log::Error("プレゼント一括受け取り失敗"); });
}

void PresentReceive::ShowRewards(const Model::Presents& page, bool isOver) {
  rewards_.Render(std::make_shared<Common::Model::ModalAcquireRewardParameters>(page.ReceivedItems, isOver));
}

void PresentReceive::Tell(std::string message) {
  messages_.Render(std::make_shared<Common::Model::CloseMessageParameters>("お知らせ", std::move(message), "閉じる"));
}

void PresentReceive::ShowAgain(const Box& box) {
  Tell("プレゼントを受け取りました。\n内容を表示できませんでしたが、\n受け取った内容は付与されています。");
  // The receipt's answer would have told how many presents are left. The list's total over its pages tells it; without one, a
  // box of one page shows them all. A later page that answers for a box now of one page may be empty while the first still
  // holds some, so only the first page counts then.
  const auto shown = [this, box](Model::Presents page) {
    if (page.Total) {
      page.RemainPresentCount = *page.Total;
      page.CountsWhatIsLeft = true;
    } else if (page.Page == 1 && page.MaxPage <= 1) {
      page.RemainPresentCount = static_cast<int>(std::ranges::count(page.PresentList, false, &Model::Present::IsReceived));
      page.CountsWhatIsLeft = true;
    }
    ShowPage(box, page);
  };
  service_.RequestPresentList(lifetime_, Api::Model::Reading::Again, box->Presents.Page, Model::PresentBoxTabType::NotReceived,
                              shown, {});
}

void PresentReceive::ShowPage(const Box& box, const Model::Presents& page) {
  box->Presents = page;
  box_.Show(box->Presents, false);
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
