/*
 * Lists what each number of completed bingo lines earns, one sheet at a time. OnInitialize keeps
 * the parameters, listens to the tab group, makes the tabs and picks the first; a tapped index
 * then reaches ShowSheet, which finds the sheet and passes each of its line rewards to a
 * BingoLineRewardsCell. The cells and their reward icons are fixed in the scene, so both levels
 * hide what they have no data for.
 */
#include "Core/Format.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEventData.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The line rewards of every bingo sheet of the event, a tab for each sheet, with those received in the sheet's present loop
/// marked.
namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

namespace Model = Domain::Menu::CycleEventMenu::Model;

/// What a number of open lines earns.
class BingoLineRewardsCell final : public Engine::Component {
 public:
  static constexpr const char* TitleFormat = "{0}列目達成報酬";

  // The scene sets the number of icons: with three icons and two rewards the third is hidden, and
  // rewards beyond the last icon are not drawn.
  void SetData(int lineCount, bool isGet, const Model::BingoLineReward& lineReward) {
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
      const bool exists = i < lineReward.Rewards.size();
      rewards_[i].Object().SetActive(exists);
      if (exists) rewards_[i].Initialize(lineReward.Rewards[i]);
    }
    titleText_->SetText(Format(TitleFormat, lineCount));
    getObject_->SetActive(isGet);
  }

 private:
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::RefList<Item::View::Reward> rewards_{this, "rewards"};
  Engine::Ref<Engine::SceneObject> getObject_{this, "getObject"};
};

class ModalRewardList final : public Modal::View::ModalView<Model::ModalRewardListParameters> {
 private:
  void OnInitialize(Model::ModalRewardListParameters& parameters) override {
    parameters_ = &parameters;
    // Nothing else here calls ShowSheet, so this stands before Initialize(0), for the first tab's
    // choice to be heard too.
    tabGroup_->OnTapped().Subscribe(lifetime_, [this](int index) { ShowSheet(index); });
    tabGroup_->ResetTabs();
    // A long strip starts at the left and scrolls; a short one sits in the middle.
    tabRoot_->SetJustify(parameters.BingoDatas.size() > 3 ? Engine::Justify::Start : Engine::Justify::Center);
    for (const Model::BingoData& sheet : parameters.BingoDatas) {
      // The label shows the sheet's id while a tap reports the tab's position, so the sheets must
      // come in the order 1, 2, 3 for the two to agree.
      tabTemplate_->Instantiate<Common::View::Tab>(tabGroup_->Object()).SetText(Format("{0}周目", sheet.SheetId));
    }
    tabGroup_->Initialize(0);
  }

  /// Tab i is the sheet numbered i + 1. Rows beyond the sheet's line rewards are hidden.
  void ShowSheet(int index) {
    const auto& sheets = parameters_->BingoDatas;
    const auto sheet = std::ranges::find(sheets, index + 1, &Model::BingoData::SheetId);
    // Leaves before any row is touched.
    if (sheet == sheets.end() || sheet->Reward.LineRewards.empty()) return;
    // Receipts are kept per loop: a line reward received in loop 1 is not marked once the sheet is
    // in loop 2.
    const int loopCount = parameters_->UserEventData.GetBingoSheetLoopCount(parameters_->EventId, sheet->SheetId);
    const auto& received = parameters_->UserEventData.ReceivedBingoRewardDatas;
    const auto& lines = sheet->Reward.LineRewards;
    for (std::size_t c = 0; c < lineRewardCells_.size(); ++c) {
      const bool exists = c < lines.size();
      lineRewardCells_[c].Object().SetActive(exists);
      if (!exists) continue;
      // The position in the list is the line count: the first entry is for one line, the third for
      // three.
      const int lineCount = static_cast<int>(c) + 1;
      const bool isGet = std::ranges::any_of(received, [&](const Model::UserReceivedBingoRewardData& line) {
        return line.EventId == parameters_->EventId && line.SheetId == sheet->SheetId && line.LineCount == lineCount &&
               line.LoopCount == loopCount;
      });
      lineRewardCells_[c].SetData(lineCount, isGet, lines[c]);
    }
  }

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  // Bound to the same scene name as tabGroup_: one reference handles the taps, the other the
  // layout.
  Engine::Ref<Engine::Row> tabRoot_{this, "tabGroup"};
  Engine::TemplateRef tabTemplate_{this, "tab"};
  Engine::RefList<BingoLineRewardsCell> lineRewardCells_{this, "lineRewardCells"};
  // Borrowed from OnInitialize and read again at every tap, so the parameters must live as long as
  // the modal.
  const Model::ModalRewardListParameters* parameters_ = nullptr;
};

VORLAN_COMPONENT(BingoLineRewardsCell);
VORLAN_COMPONENT(ModalRewardList);

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
