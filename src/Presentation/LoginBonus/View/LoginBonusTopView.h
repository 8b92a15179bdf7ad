#pragma once

#include <vector>

#include "Core/Routine.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/LoginBonus/View/LoginBonusSheet.h"

namespace Vorlan::Presentation::LoginBonus::View {

/// The menu's sheets: one after another at the login, paged otherwise.
class LoginBonusTopView final : public Engine::Component, public Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusTopRenderer {
 public:
  /// The longest that the first sheet waits, in seconds, for the pixels that its readying began: as long as a few frames, for
  /// its backdrop is about a screen's worth of them.
  static constexpr double MostFirstSheetWait = 0.5;

  void Show(const Model::LoginBonuses& bonuses) override;
  void ReceiveReward(const Model::LoginBonuses& bonuses, const Model::LoginBonusAdRewardGroupModel& granted) override;
  void Remove() override;

  [[nodiscard]] Stream<int> OnPlayAd() const { return playAd_; }
  [[nodiscard]] Stream<int> OnAdPass() const { return adPass_; }
  [[nodiscard]] Stream<> OnClose() const { return close_; }
  /// The sheet whose close leaves the menu has shown.
  [[nodiscard]] Stream<> OnLastSheetShown() const { return lastSheetShown_; }
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceiveReward() const { return received_; }

 private:
  void Awake() override;
  void Page(int step);
  void CloseBonusView();
  void SetPageText();
  /// Begins the pixels of the sheets after the first whose pictures are in, from the frame after the first shows.
  void PrefetchLaterSheets();
  /// Begins the first sheet's pixels over frames, and shows it once those that it lacked are made, or after a short while at
  /// most.
  Routine ShowFirstSheet();
  [[nodiscard]] ILoginBonus* SheetAt(std::size_t index) const;

  Engine::Ref<Engine::Label> pageText_{this, "pageText"};
  Engine::Ref<Engine::Button> nextButton_{this, "nextButton"};
  Engine::Ref<Engine::Button> prevButton_{this, "prevButton"};
  Engine::TemplateRef normalLoginBonus_{this, "normalLoginBonus"};
  Engine::TemplateRef sortieLoginBonus_{this, "sortieLoginBonus"};
  Engine::Ref<Engine::SceneObject> bonusParents_{this, "bonusParents"};
  Engine::Ref<Engine::SceneObject> optionObject_{this, "optionObject"};
  std::vector<Engine::Handle<LoginBonusSheet>> sheets_;
  /// Sheets after the first whose pictures are in and whose pixels are not yet begun.
  std::vector<Engine::Handle<LoginBonusSheet>> completeLater_;
  int currentPage_ = 0;
  std::size_t nowIndex_ = 0;
  bool isShowed_ = false;
  /// From the frame after the first sheet shows.
  bool laterSheetsReady_ = false;
  Lifetime sheetsLifetime_;
  Subject<int> playAd_;
  Subject<int> adPass_;
  Subject<> close_;
  Subject<> lastSheetShown_;
  Subject<Model::LoginBonusRewardModel> received_;
};

}  // namespace Vorlan::Presentation::LoginBonus::View
