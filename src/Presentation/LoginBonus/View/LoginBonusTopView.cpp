#include "Presentation/LoginBonus/View/LoginBonusTopView.h"

#include <algorithm>
#include <memory>

#include "Core/Format.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/LoginBonus/View/NormalLoginBonus.h"
#include "Presentation/LoginBonus/View/SortieLoginBonus.h"

namespace Vorlan::Presentation::LoginBonus::View {

VORLAN_COMPONENT(LoginBonusTopView);

void LoginBonusTopView::Awake() {
  nextButton_->OnClick().Subscribe(lifetime_, [this] { Page(1); });
  prevButton_->OnClick().Subscribe(lifetime_, [this] { Page(-1); });
  optionObject_->SetActive(false);
}

ILoginBonus* LoginBonusTopView::SheetAt(std::size_t index) const {
  return index < sheets_.size() ? sheets_[index].Get() : nullptr;
}

void LoginBonusTopView::Show(const Model::LoginBonuses& bonuses) {
  for (const Model::LoginBonusTopViewModel& model : bonuses) {
    const auto known = std::ranges::find_if(sheets_, [&model](const auto& sheet) {
      return sheet && sheet->LoginBonusSettingId() == model.LoginBonusSettingId &&
             sheet->LoginBonusSheetGroupId() == model.LoginBonusSheetGroupId;
    });
    if (known != sheets_.end()) {
      (*known)->Show(false);
      (*known)->SetData(model);
      continue;
    }
    LoginBonusSheet* sheet = nullptr;
    if (model.IsAdReward) {
      auto& normal = normalLoginBonus_->Instantiate<NormalLoginBonus>(*bonusParents_);
      normal.OnPlayAd().Subscribe(sheetsLifetime_, [this](int id) { playAd_.OnNext(id); });
      normal.OnAdPass().Subscribe(sheetsLifetime_, [this](int id) { adPass_.OnNext(id); });
      sheet = &normal;
    } else {
      auto& sortie = sortieLoginBonus_->Instantiate<SortieLoginBonus>(*bonusParents_);
      sortie.OnReceiveReward().Subscribe(sheetsLifetime_,
                                         [this](const Model::LoginBonusRewardModel& reward) { received_.OnNext(reward); });
      sheet = &sortie;
    }
    sheet->OnClose().Subscribe(sheetsLifetime_, [this] { CloseBonusView(); });
    sheets_.emplace_back(*sheet);
    sheet->Object().SetActive(false);
    // The first sheet shows once its pictures are in and their pixels made, begun over frames, while the screen goes on; the
    // others are in by the time they show, and their pixels are made while the first shows, from the frame after it: each of
    // those is a rehearsal of a whole sheet, which the frames that make and show the first would otherwise have to hold too.
    if (sheets_.size() == 1) {
      sheet->OnCompleteAsset().Subscribe(sheetsLifetime_, [this] {
        if (isShowed_ || sheets_.empty() || !sheets_.front()) return;
        isShowed_ = true;
        Vorlan::Start(sheetsLifetime_, ShowFirstSheet());
      });
    } else {
      sheet->OnCompleteAsset().Subscribe(sheetsLifetime_, [this, ready = Engine::Handle<LoginBonusSheet>(*sheet)] {
        if (ready) completeLater_.push_back(ready);
        PrefetchLaterSheets();
      });
    }
    sheet->SetData(model);
  }
  currentPage_ = 0;
  SetPageText();
}

Routine LoginBonusTopView::ShowFirstSheet() {
  // The days' labels are made on this thread, and a whole sheet's took longer than a frame may: a day or so a frame.
  constexpr std::size_t ReadiedParts = 8;
  // Of what is being made meanwhile, only the sheet's own pictures hold it.
  std::vector<std::weak_ptr<const Engine::Picture>> lacked;
  co_await Engine::PrefetchOverFrames(sheets_.front()->Object(), {.parts = ReadiedParts, .lacked = &lacked});
  co_await Engine::AwaitPictures(GetStage(), lacked, MostFirstSheetWait);
  if (sheets_.empty() || !sheets_.front()) co_return;
  sheets_.front()->Show(true);
  optionObject_->SetActive(!sheets_.front()->IsLogin());
  if (sheets_.size() == 1) lastSheetShown_.OnNext();
  co_await Next(Loop().After());
  laterSheetsReady_ = true;
  PrefetchLaterSheets();
}

void LoginBonusTopView::PrefetchLaterSheets() {
  if (!laterSheetsReady_) return;
  for (const auto& sheet : completeLater_) {
    if (sheet && !sheet->Object().ActiveSelf()) Engine::PrefetchSubtree(sheet->Object());
  }
  completeLater_.clear();
}

void LoginBonusTopView::SetPageText() { pageText_->SetText(Format("{0}/{1}", currentPage_ + 1, sheets_.size())); }

void LoginBonusTopView::Page(int step) {
  const int count = static_cast<int>(sheets_.size());
  if (count == 0) return;
  currentPage_ += step;
  if (currentPage_ < 0) currentPage_ = count - 1;
  if (currentPage_ >= count) currentPage_ = 0;
  SetPageText();
  for (const auto& sheet : sheets_) {
    if (sheet) sheet->Show(false);
  }
  if (ILoginBonus* shown = SheetAt(static_cast<std::size_t>(currentPage_))) shown->Show(true);
}

void LoginBonusTopView::CloseBonusView() {
  if (ILoginBonus* shown = SheetAt(nowIndex_)) shown->Show(false);
  ++nowIndex_;
  if (ILoginBonus* next = SheetAt(nowIndex_)) {
    next->Show(true);
    if (nowIndex_ + 1 == sheets_.size()) lastSheetShown_.OnNext();
    return;
  }
  nowIndex_ = 0;
  close_.OnNext();
}

void LoginBonusTopView::ReceiveReward(const Model::LoginBonuses& bonuses, const Model::LoginBonusAdRewardGroupModel& granted) {
  const int group = granted.LoginBonusRewardGroupId;
  const auto sheet =
      std::ranges::find_if(sheets_, [group](const auto& shown) { return shown && shown->LoginBonusAdRewardGroupId() == group; });
  const auto model = std::ranges::find_if(bonuses, [group](const Model::LoginBonusTopViewModel& bonus) {
    return bonus.LoginBonusSheetGroup.LoginBonusAdRewardGroupId == group;
  });
  if (sheet == sheets_.end() || model == bonuses.end()) return;
  if (auto* normal = dynamic_cast<NormalLoginBonus*>(sheet->Get())) normal->UpdateAdReward(*model, granted);
}

void LoginBonusTopView::Remove() {
  sheetsLifetime_.Clear();
  for (const auto& sheet : sheets_) {
    if (sheet) sheet->Destroy();
  }
  sheets_.clear();
  completeLater_.clear();
  isShowed_ = false;
  laterSheetsReady_ = false;
  nowIndex_ = 0;
}

}  // namespace Vorlan::Presentation::LoginBonus::View
