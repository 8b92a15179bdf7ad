/*
 * Fills modals from the parameter object passed to OnInitialize, copying values into labels and
 * instantiating template cells under a parent that is emptied first. The stage view finishes in
 * two steps: the quest's own data appears at once, the map's data when its asset load answers. The
 * stage and warning views report button presses as streams through presenter interfaces, while the
 * boost offer calls back into its own parameters. Subscriptions and the asset load are tied to
 * lifetime_.
 */
#include <algorithm>
#include <cmath>

#include "Core/Format.h"
#include "Core/Text.h"
#include "Domain/Map/Model/MapInformation.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestStart.h"
#include "Presentation/Menu/QuestMenu/View/QuestDetail.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitMarks.h"
#include "Presentation/UsefulPass/View/AdSkipEffectView.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"

/// The small modals that explain a quest: its stage, its gimmicks, its sub-skill drops, the EXP boost offer and the warning about
/// a missing type of hero.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

using namespace Domain::Menu::QuestMenu::Model;
using Common::View::SpriteAddress;

namespace {
constexpr const char* MapInformationFolder = "DataAssets/MapInformation/";
}  // namespace

/// A label as wide as its text and a margin.
class GimmickText final : public Engine::Component {
 public:
  void SetGimmickText(const std::string& text) {
    gimmickText_->SetText(text);
    // The object itself is resized, not just the label, because LayGimmicks reads this width to
    // place the next chip. A text 130 wide gives a chip of 150. The text has to be set first, or
    // the width would be that of the old text.
    Object().SetWidth(gimmickText_->PreferredWidth() + 20);
  }

 private:
  Engine::Ref<Engine::Label> gimmickText_{this, "gimmickText"};
};

class ModalStageDetail final : public Modal::View::ModalView<StageDetailParameters>, public Presenter::IStageDetailObservable {
 public:
  // Hands out the button's own click stream, so this view doesn't open the gimmick modal itself;
  // whoever observes the stream decides what follows.
  [[nodiscard]] Stream<> OnOpenGimmickDetail() const override { return gimmickDetailButton_->OnClick(); }

 private:
  void OnInitialize(StageDetailParameters& parameters) override {
    const auto& quest = *parameters.Quest;
    mapImage_->Load(MapSprite(quest.MapResource));
    QuestInformation::ShowAll(questInformations_, quest.QuestInformation);
    lifeText_->SetText(Format("{0}", quest.Life));
    enemySpawnCountText_->SetText(Format("{0}", quest.EnemySpawnLimit()));
    // The map's data asset is looked up under the same name as its sprite, so the two names have
    // to match.
    ShowMapInformation(MapSprite(quest.MapResource).SpriteName);
    // Without gimmicks the button is hidden, so the detail modal can't be opened from here with an
    // empty list.
    gimmickDetailButton_->Object().SetActive(!quest.GimmickGroup().Gimmicks.empty());
    LayGimmicks(quest.GimmickGroup());
  }

  /// The map's own data, when it comes; without them the template's blanks stay.
  void ShowMapInformation(const std::string& mapName) {
    // The answer arrives through a callback that writes to this view's members, which is why the
    // request carries lifetime_.
    ZqLibrary::ContentDelivery::DataAssetManager::GetAsync<Domain::Map::Model::MapInformation>(
        ZqLibrary::ContentDelivery::ContentOf(*this), lifetime_, MapInformationFolder + mapName,
        [this](const std::shared_ptr<const Domain::Map::Model::MapInformation>& map) {
          // A null map leaves early, before the marks are switched off, so nothing on the view
          // changes.
          if (!map) return;
          defenseLineText_->SetText(Format("{0}", map->DefenseLineCount));
          // All marks go off first, since the loop below only switches marks on.
          for (auto& mark : attributeObjects_) mark.SetActive(false);
          for (const auto attribute : map->UnitAttributes) {
            const int number = ToNumber(attribute);
            // Attribute numbers count from 1 and the list from 0: attribute 1 lights index 0. A
            // number of 0 or one beyond the list is ignored instead of indexing out of range.
            if (number >= 1 && number <= static_cast<int>(attributeObjects_.size())) {
              attributeObjects_[static_cast<std::size_t>(number) - 1].SetActive(true);
            }
          }
        });
  }

  /// Chips in rows, shortest names first; a row breaks before a chip that would pass the right edge.
  void LayGimmicks(const Domain::Quest::Model::GimmickGroup& group) {
    std::vector<std::string> names;
    for (const auto& gimmick : group.Gimmicks) names.push_back(gimmick.Name);
    // The sort is stable, so names of equal length keep the group's order: lengths 4, 2, 4 become
    // 2, 4, 4 with the two fours as they were.
    std::ranges::stable_sort(names, {}, [](const std::string& name) { return Text::Length(name); });
    gimmickTextParent_->DestroyChildren();
    noGimmickText_->Object().SetActive(names.empty());
    const float width = gimmickTextParent_->Size().x;
    float x = 0;
    float y = 0;
    for (const std::string& name : names) {
      auto& chip = originalGimmickText_->Instantiate<GimmickText>(*gimmickTextParent_);
      // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
      chip.Object().SetActive(true);
      chip.SetGimmickText(name);
      // Read only after SetGimmickText, which gives the chip its final width.
      const float w = chip.Object().Size().x;
      // In a parent 500 wide, chips of 240, 240 and 100 land at x 0 and 250; the third would start
      // at 500 and end at 600, so it moves to x 0, y -45. The gap of 10 after a chip isn't counted
      // against the edge.
      if (x + w > width) {
        x = 0;
        // Rows go downwards, so y falls by a fixed 45 per row, whatever the chip's height; a
        // taller template needs a larger step.
        y -= 45;
      }
      chip.Object().SetAnchoredPosition({x, y});
      x += w + 10;
    }
  }

  Engine::Ref<Common::View::ContentImage> mapImage_{this, "mapImage"};
  Engine::RefList<QuestInformation> questInformations_{this, "questInformations"};
  Engine::Ref<Engine::Label> lifeText_{this, "lifeText"};
  Engine::Ref<Engine::Label> enemySpawnCountText_{this, "enemySpawnCountText"};
  Engine::Ref<Engine::Label> defenseLineText_{this, "defenseLineText"};
  /// One for each attribute, from 力 on.
  Engine::RefList<Engine::SceneObject> attributeObjects_{this, "attributeObjects"};
  Engine::Ref<Engine::SceneObject> gimmickTextParent_{this, "gimmickTextParent"};
  Engine::TemplateRef originalGimmickText_{this, "originalGimmickText"};
  Engine::Ref<Engine::Label> noGimmickText_{this, "noGimmickText"};
  Engine::Ref<Engine::Button> gimmickDetailButton_{this, "gimmickDetailButton"};
};

/// One gimmick of the stage, with its picture.
class QuestGimmick final : public Engine::Component {
 public:
  void Initialize(const Domain::Quest::Model::Gimmick& gimmick) {
    // Folder path and sprite name are both built from ImageName: "wall" gives
    // "Sprites/StageGimmick/StageGimmick_wall" and "StageGimmick_wall".
    gimmickImage_->Load(
        {Format("Sprites/StageGimmick/StageGimmick_{0}", gimmick.ImageName), Format("StageGimmick_{0}", gimmick.ImageName)});
    gimmickName_->SetText(gimmick.Name);
    gimmickDescription_->SetText(gimmick.Detail);
  }

 private:
  Engine::Ref<Common::View::ContentImage> gimmickImage_{this, "gimmickImage"};
  Engine::Ref<Engine::Label> gimmickName_{this, "gimmickName"};
  Engine::Ref<Engine::Label> gimmickDescription_{this, "gimmickDescription"};
};

// Lists the gimmicks in the group's own order, unlike the stage view, which sorts them by name
// length.
class ModalQuestGimmick final : public Modal::View::ModalView<QuestGimmickParameters> {
  void OnInitialize(QuestGimmickParameters& parameters) override {
    content_->DestroyChildren();
    for (const auto& gimmick : parameters.GimmickGroup.Gimmicks) {
      auto& row = gimmickRow_->Instantiate<QuestGimmick>(*content_);
      row.Object().SetActive(true);
      row.Initialize(gimmick);
    }
  }

  Engine::TemplateRef gimmickRow_{this, "gimmickRow"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
};

/// The sub-skills of one rank that a quest may drop, and the chance of that rank.
class SubSkillGroup final : public Engine::Component {
 public:
  // Takes a pointer because a quest may lack this rank: null and an empty group both hide the
  // whole block. The group is read only during the call and not kept.
  void Initialize(const Domain::Quest::Model::GadgetSubSkillGroup* group) {
    const bool isShown = group && !group->SubSkillRewards.empty();
    Object().SetActive(isShown);
    if (!isShown) return;
    content_->DestroyChildren();
    for (const auto& reward : group->SubSkillRewards) {
      auto& cell = subSkill_->Instantiate<Gadget::View::UserSubSkillItem>(*content_);
      cell.Object().SetActive(true);
      // The cell takes a shared pointer, so it gets its own copy of the sub-skill and doesn't
      // depend on the parameters staying alive.
      cell.SetSubSkill(std::make_shared<Domain::Gadget::Model::GadgetSubSkill>(reward.SubSkill));
    }
    percentageText_->SetText(Format("{0}%", group->Percentage.Hundred()));
    // Comes last, when the cells exist and the text is set, because the height is measured from
    // the finished layout.
    FitToRows(static_cast<int>(group->SubSkillRewards.size()));
  }

 private:
  /// Two cells a row, each row with its gap below it, under whatever stands above the cells.
  void FitToRows(int cells) {
    // Position and size of the content are read just below, so the layout is rebuilt first;
    // otherwise they could be those from before the new cells.
    Engine::Layout::Rebuild(Object());
    const auto& grid = content_->Require<Engine::Grid>();
    // Rounds up, so an odd last cell gets a row of its own: 4 cells make 2 rows, 5 make 3.
    const int rows = (cells + 1) / 2;
    // Distance from the anchor down to the top edge of the content, for whatever pivot. With y
    // -110, height 100 and pivot 0.5 it is 110 - 50 = 60. Cells of 80 with a gap of 10 in 3 rows
    // then give a height of 270 + 60 = 330.
    const float above = -content_->AnchoredPosition().y - content_->Size().y * (1 - content_->Pivot().y);
    Object().SetHeight((grid.CellSize().y + grid.Gap().y) * static_cast<float>(rows) + std::abs(above));
  }

  Engine::TemplateRef subSkill_{this, "subSkill"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::Ref<Engine::Label> percentageText_{this, "percentageText"};
};

class ModalQuestDropSubSkill final : public Modal::View::ModalView<QuestDropSubSkillParameters> {
  void OnInitialize(QuestDropSubSkillParameters& parameters) override {
    using Domain::Gadget::Model::GadgetSubSkillRank;
    const auto& groups = parameters.GadgetSubSkillGroups.SubSkillGroups;
    // Yields the first group of the rank, or null when there is none, which makes SubSkillGroup
    // hide itself. The pointer aims into the parameters' list, so it is used at once.
    const auto find = [&groups](GadgetSubSkillRank rank) -> const Domain::Quest::Model::GadgetSubSkillGroup* {
      const auto found = std::ranges::find(groups, rank, &Domain::Quest::Model::GadgetSubSkillGroup::SubSkillRank);
      return found == groups.end() ? nullptr : &*found;
    };
    ultraRareSubSkillGroup_->Initialize(find(GadgetSubSkillRank::UR));
    highRareSubSkillGroup_->Initialize(find(GadgetSubSkillRank::SR));
    rareSubSkillGroup_->Initialize(find(GadgetSubSkillRank::Rare));
    commonSubSkillGroup_->Initialize(find(GadgetSubSkillRank::Common));
  }

  Engine::Ref<SubSkillGroup> ultraRareSubSkillGroup_{this, "ultraRareSubSkillGroup"};
  Engine::Ref<SubSkillGroup> highRareSubSkillGroup_{this, "highRareSubSkillGroup"};
  Engine::Ref<SubSkillGroup> rareSubSkillGroup_{this, "rareSubSkillGroup"};
  Engine::Ref<SubSkillGroup> commonSubSkillGroup_{this, "commonSubSkillGroup"};
};

class ModalExpBoostConfirm final : public Modal::View::ModalView<ExpBoostConfirmParameters> {
 public:
  void Construct(Domain::User::Model::ExpBoost& expBoost) { expBoost_ = &expBoost; }

 private:
  void OnInitialize(ExpBoostConfirmParameters& parameters) override {
    // Without a Construct call the count falls back to 0 and the modal still opens.
    const int left = expBoost_ ? expBoost_->GetBoostAvailableCount() : 0;
    message_->SetText(Format(
        "広告を視聴すると\nクエストを5回クリアするまで\nリザルト時の獲得ユニットEXPが<size=36><color=#FFCA1A>+900%</size></"
        "color>\nあと<color=#FFCA1A> "
        "{0}回 </color>発動可能",
        left));
    adSkipEffectView_->Initialize(parameters.IsAdSkipAvailable);
    // Both buttons confirm alike; the view doesn't tell the parameters which one was pressed. The
    // handler holds parameters by reference, so they have to outlive the subscription.
    for (const Stream<>& confirmed : {adSkipEffectView_->OnAdSkipButtonClicked(), adSkipEffectView_->OnAdPlayButtonClicked()}) {
      confirmed.Subscribe(lifetime_, [this, &parameters] {
        parameters.Confirm();
        Confirm();
      });
    }
  }

  Engine::Ref<Engine::Label> message_{this, "message"};
  Engine::Ref<UsefulPass::View::AdSkipEffectView> adSkipEffectView_{this, "adSkipEffectView"};
  // Not owned; set by Construct, which has to run before OnInitialize for the count to appear.
  Domain::User::Model::ExpBoost* expBoost_ = nullptr;
};

class ModalQuestWarning final : public Modal::View::ModalView<QuestWarningParameters>, public Presenter::IQuestWarningObservable {
 public:
  [[nodiscard]] Stream<> OnQuestStart() const override { return started_; }

 private:
  void OnInitialize(QuestWarningParameters& parameters) override {
    content_->DestroyChildren();
    // Quest is dereferenced unchecked, so the caller must supply one.
    for (const auto& unitClass : parameters.Quest->QuestInformation.UnitClasses) {
      auto& cell = classCell_->Instantiate<Unit::View::ClassName>(*content_);
      cell.Object().SetActive(true);
      cell.Show(unitClass.Name, unitClass.ImageName);
    }
    questStartButton_->OnClick().Subscribe(lifetime_, [this] {
      // Observers hear of the start before the modal is confirmed, so their handlers run while it
      // is still in place.
      started_.OnNext();
      Confirm();
    });
  }

  Engine::TemplateRef classCell_{this, "classCell"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::Ref<Engine::Button> questStartButton_{this, "questStartButton"};
  // Kept private; outsiders get it only as a Stream and so can listen but not fire it.
  Subject<> started_;
};

VORLAN_COMPONENT(GimmickText);
VORLAN_COMPONENT(ModalStageDetail);
VORLAN_COMPONENT(QuestGimmick);
VORLAN_COMPONENT(ModalQuestGimmick);
VORLAN_COMPONENT(SubSkillGroup);
VORLAN_COMPONENT(ModalQuestDropSubSkill);
VORLAN_COMPONENT(ModalExpBoostConfirm);
VORLAN_COMPONENT(ModalQuestWarning);

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
