/*
 * Connects the taps of the mixing menu to its model and writes the outcome back to the views. A
 * tap that alters the rarity or the pick changes the model first, and then the count, the buttons
 * and the panels are brought into line with it. A tap on mix reaches two presenters, which test
 * IsRollable in opposite ways, so that either the question or the shortage note opens. A finished
 * mix leads back to Show, which fetches the stock again and begins with an empty pick.
 */
#include "Presentation/Menu/SubSkillMixedMenu/Presenter/SubSkillMixedPresenters.h"

#include "Domain/Common/Model/MessageParameters.h"

namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter {

namespace {

std::vector<int> IdsOf(const Model::GadgetSubSkillList& subSkills) {
  std::vector<int> ids;
  for (const auto& subSkill : subSkills) ids.push_back(subSkill->GadgetSubSkillId);
  return ids;
}

/// After each change of the pick.
void ShowPick(const Model::ISubSkillMixed& model, View::ISubSkillMixedTopRenderer& top, View::ISubSkillListRenderer& list) {
  // The model must hold the new pick before this runs, since the values are read from it here.
  top.SetSelectedCountText(model.SelectedSubSkillCount());
  top.SetInteractiveResetButton(!model.IsEmptySelectedSubSkill());
  top.SetInteractiveMixButton(model.IsRollable());
  list.SetPanelSelectedCount(model.SelectedSubSkillMap(), model.IsMaxSelectedSubSkill());
}

// Writes the empty pick as constants without asking the model, so callers clear the model's pick
// themselves. The panels are not touched: callers also rebuild or hide the list.
void ClearPick(View::ISubSkillMixedTopRenderer& top) {
  top.SetSelectedCountText(0);
  top.SetInteractiveResetButton(false);
  top.SetInteractiveMixButton(false);
}

}  // namespace

SubSkillMixedTop::SubSkillMixedTop(Model::ISubSkillMixed& model, const UseCase::ISubSkillMixedService& service,
                                   View::ISubSkillMixedTopRenderer& top, const View::ISubSkillMixedTopObservable& taps,
                                   View::IRaritySelectRenderer& rarity, View::ISubSkillListRenderer& list,
                                   App::Modal::IModalSystem& modals)
    : model_(model), service_(service), top_(top), rarity_(rarity), list_(list) {
  taps.OnClickResetButton().Subscribe(lifetime_, [this] {
    model_.ClearSelectedSubSkillMap(true);
    ClearPick(top_);
    list_.Show(model_.GetUserSubSkillsByRarity());
  });
  taps.OnClickInfoButton().Subscribe(
      lifetime_, [&modals] { modals.Open(std::make_shared<Model::ModalSubSkillMixedPrecautionsParameters>()); });
  taps.OnClickAutoButton().Subscribe(lifetime_, [this] {
    model_.RegisterSelectedSubSkill(AutoSelection(model_.GetUserSubSkillsByRarity()));
    ShowPick(model_, top_, list_);
    // Also when too few were owned to pick any.
    top_.SetInteractiveResetButton(true);
  });
}

void SubSkillMixedTop::Show(GadgetSubSkillRank rarity, bool isInitSelectedValue) {
  model_.SetUserSubSkills(service_.GetUserSubSkills());
  model_.ClearSelectedSubSkillMap(isInitSelectedValue);
  model_.SetCurrentRarity(rarity);
  ClearPick(top_);
  top_.SetInteractiveAutoButton(!model_.IsEmptyUserSubSkill());
  // The view publishes the rarity before it draws it, so the rarity presenter clears, registers
  // and lists from the model on this call, just as after a tap. The stock and the current rarity
  // therefore have to be in the model by now.
  rarity_.ChangeRarity(rarity);
  if (model_.IsEmptyUserSubSkill())
    list_.Hide();
  else
    list_.Show(model_.GetUserSubSkillsByRarity());
  model_.RegisterSelectedSubSkill(IdsOf(model_.GetUserSubSkillsByRarity()));
}

// Works in two passes: whole stacks are taken from the front until the sum reaches Most, then
// counts are cut from the back until the sum fits. With a Unit of 10 and 9, 2 and 3 owned, well
// under the cap, the sum is 14: the 3 goes to 0, the 2 to 1, and 10 remain. Fewer than Unit in
// all, or an empty offer, ends with nothing picked.
Model::SubSkillCounts AutoSelection(const Model::GadgetSubSkillList& offered) {
  constexpr int Most = Model::SubSkillMixed::MaxSelectCount;
  constexpr int Unit = Model::SubSkillMixed::RequiredToRollCount;
  Model::SubSkillCounts pick;
  int sum = 0;
  for (const auto& subSkill : offered) {
    // A stack is taken whole even if it passes the cap, because the cut below brings it back; the
    // stacks after it get 0.
    const int taken = sum < Most ? subSkill->Amount : 0;
    pick.Set(subSkill->GadgetSubSkillId, taken);
    sum += taken;
  }
  std::vector<int*> counts;
  for (auto& [id, count] : pick) counts.push_back(&count);
  for (auto entry = counts.rbegin(); entry != counts.rend(); ++entry) {
    sum = 0;
    for (const int* count : counts) sum += *count;
    if (sum <= Most && sum % Unit == 0) break;
    // The cap goes before the unit. Were Most 100 and Unit 10, a sum of 115 would lose 15 and not
    // 5. A sum within the cap gives less than 1 here, and the remainder is cut instead.
    int excess = sum - Most;
    if (excess < 1) excess = sum % Unit;
    **entry -= std::min(excess, **entry);
  }
  return pick;
}

RaritySelect::RaritySelect(Model::ISubSkillMixed& model, View::ISubSkillMixedTopRenderer& top,
                           View::IRaritySelectRenderer& rarity, const View::IRaritySelectObservable& taps,
                           View::ISubSkillListRenderer& list) {
  taps.OnClickPulldownButton().Subscribe(lifetime_, [this, &rarity] {
    // The renderer cannot be asked whether it is open, so this flag decides; it has to be reset
    // wherever the pull-down is closed.
    if (isOpenedPulldown_)
      rarity.ClosePulldown();
    else
      rarity.OpenPulldown();
    isOpenedPulldown_ = !isOpenedPulldown_;
  });
  taps.OnSelectRarity().Subscribe(lifetime_, [this, &model, &top, &rarity, &list](GadgetSubSkillRank rank) {
    model.SetCurrentRarity(rank);
    model.ClearSelectedSubSkillMap(false);
    ClearPick(top);
    model.RegisterSelectedSubSkill(IdsOf(model.GetUserSubSkillsByRarity()));
    const auto offered = model.GetUserSubSkillsByRarity(rank);
    if (offered.empty())
      list.Hide();
    else
      list.Show(offered);
    top.SetInteractiveAutoButton(!model.IsEmptyUserSubSkill());
    isOpenedPulldown_ = false;
    rarity.ClosePulldown();
  });
}

SubSkillList::SubSkillList(Model::ISubSkillMixed& model, View::ISubSkillMixedTopRenderer& top, View::ISubSkillListRenderer& list,
                           const View::ISubSkillListObservable& taps) {
  taps.OnClickAddButton().Subscribe(lifetime_, [&](const View::GadgetSubSkillPtr& subSkill) {
    model.AddSelectedSubSkill(subSkill->GadgetSubSkillId);
    ShowPick(model, top, list);
    // Comes after ShowPick, which has just set the button by the model's own test and would
    // otherwise have the last word.
    top.SetInteractiveResetButton(true);
  });
  taps.OnClickRemoveButton().Subscribe(lifetime_, [&](const View::GadgetSubSkillPtr& subSkill) {
    model.RemoveSelectedSubSkill(subSkill->GadgetSubSkillId);
    ShowPick(model, top, list);
  });
}

ModalSubSkillMixConfirm::ModalSubSkillMixConfirm(Model::ISubSkillMixed& model, UseCase::ISubSkillMixedService& service,
                                                 const View::ISubSkillMixedTopObservable& top,
                                                 UseCase::ISubSkillMixedTopRenderable& menu, App::Modal::IModalSystem& modals)
    : service_(service), menu_(menu), modals_(modals) {
  top.OnClickMixButton().Subscribe(lifetime_, [this, &model] {
    if (!model.IsRollable()) return;
    Render(std::make_shared<Model::ModalSubSkillMixConfirmParameters>(model.CurrentRarity(), model.SelectedSubSkillMap()));
  });
}

void ModalSubSkillMixConfirm::Render(const std::shared_ptr<Model::ModalSubSkillMixConfirmParameters>& parameters) {
  auto* modal = modals_.Open(parameters);
  opened_ = modal;
  // A null modal is caught by the same test, since a dynamic_cast of null gives null; it is
  // dereferenced after that.
  auto* view = dynamic_cast<View::IModalSubSkillMixConfirmRenderer*>(modal);
  if (!view) return;
  // The answer closes this very question, while opened_ may by then refer to a later one.
  const Engine::Handle<App::Modal::AbstractModal> confirm(*modal);
  // The question can outlive this presenter, which goes with the home scene: then it answers only its close.
  view->OnClickMixButton().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, parameters, confirm] {
    // Entries at 0 are left out: a pick of {5: 10, 7: 0} is sent as {5: 10}.
    Model::SubSkillCounts used;
    for (const auto& [id, count] : parameters->SelectedSubSkillMap)
      if (count > 0) used.Set(id, count);
    service_.RequestSubSkillMix(
        lifetime_, parameters->Rarity, used,
        [this, parameters, confirm](const Model::GadgetSubSkillList& drawn) {
          if (auto* open = dynamic_cast<View::IModalSubSkillMixConfirmRenderer*>(confirm.Get())) open->Close();
          // An answer that names nothing drawn still spent the sub-skills and gave what was drawn: the menu shows the stores,
          // which its update has set, and the player hears that the result cannot be shown.
          auto* result =
              drawn.empty()
                  ? modals_.Open(std::make_shared<Domain::Common::Model::CloseMessageSmallParameters>(
                        "合成完了", "合成が完了しました。\n結果を表示できませんでしたが、\n合成したものは付与されています。",
                        "閉じる"))
                  : modals_.Open(std::make_shared<Model::ModalSubSkillMixResultParameters>(drawn));
          const auto startOver = [this, rarity = parameters->Rarity] { menu_.Show(rarity, true); };
          // Without a result modal there is no closing to wait for, and the menu would go on
          // showing the spent pick.
          if (result)
            result->OnClosed().Subscribe(lifetime_, startOver);
          else
            startOver();
        },
        [] {});
  }));
}

void ModalSubSkillMixConfirm::Close() {
  if (auto* view = dynamic_cast<View::IModalSubSkillMixConfirmRenderer*>(opened_.Get())) view->Close();
}

ModalSubSkillMixShortage::ModalSubSkillMixShortage(const Model::ISubSkillMixed& model,
                                                   const View::ISubSkillMixedTopObservable& top, App::Modal::IModalSystem& modals)
    : modals_(modals) {
  // The confirm presenter hears the same tap and returns on the opposite test. The two conditions
  // must change together, or one tap could open both modals or neither.
  top.OnClickMixButton().Subscribe(lifetime_, [this, &model] {
    if (model.IsRollable()) return;
    Render(std::make_shared<Model::ModalSubSkillMixShortageParameters>(model.SelectedSubSkillCount()));
  });
}

void ModalSubSkillMixShortage::Render(const std::shared_ptr<Model::ModalSubSkillMixShortageParameters>& parameters) {
  opened_ = modals_.Open(parameters);
}

void ModalSubSkillMixShortage::Close() {
  if (auto* view = dynamic_cast<View::IModalSubSkillMixShortageRenderer*>(opened_.Get())) view->Close();
}

}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter
