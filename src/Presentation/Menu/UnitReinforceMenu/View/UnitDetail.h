#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitRarity.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/VideoThumbnail.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Unit/View/SeriesImages.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Presentation/Unit/View/UnitStatus.h"

/// The unit detail tab and its four pages.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

/// A page of the unit detail tab, which reads the unit each time it is shown.
class ISkillDetailSubViewRenderer {
 public:
  virtual ~ISkillDetailSubViewRenderer() = default;
  virtual void Show(const UnitPtr& unit) = 0;
};

/// The unit's awakening stones: held, and needed for the next awakening ("-" at the top).
class UnitRarityInfo final : public Engine::Component {
 public:
  void SetRarity(const Model::UnitRarityPtr& rarity);

 private:
  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> amount_{this, "amount"};
  Engine::Ref<Engine::Label> next_{this, "next"};
};

/// What the status page asks for: the unit at each awakening, by unit id, and its type's levels.
class IUnitDetailStatusObservable {
 public:
  [[nodiscard]] virtual Stream<std::int64_t> OnArousalDetail() const = 0;
  [[nodiscard]] virtual Stream<UnitPtr> OnInformation() const = 0;

 protected:
  ~IUnitDetailStatusObservable() = default;
};

/// Page 0: the status, the type's features and the stones, with the way to the awakening detail.
class UnitDetailStatus final : public Engine::Component, public ISkillDetailSubViewRenderer, public IUnitDetailStatusObservable {
 public:
  void Show(const UnitPtr& unit) override;
  void SetUnitRarity(const Model::UnitRarityPtr& rarity) { unitRarityInfo_->SetRarity(rarity); }
  [[nodiscard]] Stream<std::int64_t> OnArousalDetail() const override {
    return arousalDetailButton_->OnClick().Select([this] { return unit_ ? unit_->Profile().UnitID : 0; });
  }
  /// The unit, when the player asks for the info of its type.
  [[nodiscard]] Stream<UnitPtr> OnInformation() const override {
    return classFeatures_->OnInformation().Where([this] { return unit_ != nullptr; }).Select([this] { return unit_; });
  }

 private:
  Engine::Ref<Unit::View::UnitStatus> unisStatus_{this, "unisStatus"};
  Engine::Ref<UnitRarityInfo> unitRarityInfo_{this, "unitRarityInfo"};
  Engine::Ref<Engine::Button> arousalDetailButton_{this, "arousalDetailButton"};
  Engine::Ref<Unit::View::ClassFeaturesListScrollItem> classFeatures_{this, "classFeatures"};
  UnitPtr unit_;
};

/// Page 1: the special skill, then a row for each skill, the special skill first.
class SkillList final : public Engine::Component, public ISkillDetailSubViewRenderer {
 public:
  void Show(const UnitPtr& unit) override;
  /// A row's skill, with the unit shown.
  [[nodiscard]] Stream<std::pair<UnitPtr, Domain::Unit::Model::Skill>> OnSkillInfo() const { return skillInfo_; }
  /// The special skill's info asked for.
  [[nodiscard]] Stream<UnitPtr> OnSpecialSkillInfo() const { return specialSkillInfo_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::SpecialSkillDetail> specialSkill_{this, "specialSkill"};
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollRect_{this, "scrollRect"};
  Engine::TemplateRef row_{this, "row"};
  UnitPtr unit_;
  Subject<std::pair<UnitPtr, Domain::Unit::Model::Skill>> skillInfo_;
  Subject<UnitPtr> specialSkillInfo_;
};

/// Page 2: the unit's unisons, each of which opens its unit list.
class UnizonInfo final : public Engine::Component, public ISkillDetailSubViewRenderer {
 public:
  void Show(const UnitPtr& unit) override;
  [[nodiscard]] Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const { return unisonInfo_; }

 private:
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollRect_{this, "scrollRect"};
  Engine::TemplateRef row_{this, "row"};
  Engine::OptionalRef<Engine::SceneObject> empty_{this, "empty"};
  Lifetime unisons_;
  Subject<Domain::Unit::Model::UnisonPtr> unisonInfo_;
};

/// Page 3: the series logo, the profile and a link to each of the unit's videos.
class DetailInfo final : public Engine::Component, public ISkillDetailSubViewRenderer {
 public:
  void Construct(const Config::Global& settings, Engine::HttpClient& http) {
    settings_ = &settings;
    http_ = &http;
  }
  void Show(const UnitPtr& unit) override;
  void LoadImage(const std::string& name) { titleImage_->LoadImage(name); }
  void SetInfo(const std::string& text) { info_->SetText(text); }
  [[nodiscard]] Stream<std::string> OnVideoLinkTap() const { return videoLinkTap_; }

 private:
  Engine::Ref<Unit::View::SeriesImage> titleImage_{this, "titleImage"};
  Engine::Ref<Engine::Label> info_{this, "info"};
  Engine::TemplateRef videoThumbnail_{this, "videoThumbnail"};
  Engine::Ref<Engine::SceneObject> contetntRoot_{this, "contetntRoot"};
  // Made as a unit needs them and kept for the next one.
  std::vector<Common::View::VideoThumbnail*> videoThumbnails_;
  const Config::Global* settings_ = nullptr;
  Engine::HttpClient* http_ = nullptr;
  Subject<std::string> videoLinkTap_;
};

/// The page tabs of the unit detail tab.
class UnitDetailTabGroup final : public ReinforceTabGroup<UnitDetailTabGroup> {};
using IUnitDetailTabGroup = IReinforceTabRow<UnitDetailTabGroup>;
using IUnitDetailTabGroupObservable = IReinforceTabRowObservable<UnitDetailTabGroup>;

/// The detail tab, seen from its presenters.
class IUnitDetailRenderer {
 public:
  [[nodiscard]] virtual Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const = 0;
  [[nodiscard]] virtual Stream<std::string> OnVideoLinkTap() const = 0;
  virtual void ChangeView(int index) = 0;
  virtual void SetUnitRarity(const Model::UnitRarityPtr& rarity) = 0;

 protected:
  ~IUnitDetailRenderer() = default;
};
/// What the player asks of the detail tab's skills: a skill's levels, with its unit, or the unit at each awakening.
class IUnitDetailObservable {
 public:
  [[nodiscard]] virtual Stream<std::pair<UnitPtr, Domain::Unit::Model::Skill>> OnSkillInfo() const = 0;
  [[nodiscard]] virtual Stream<UnitPtr> OnSpecialSkillInfo() const = 0;

 protected:
  ~IUnitDetailObservable() = default;
};

/// The detail tab: four pages of the unit, picked by its own page tabs.
class UnitDetail final : public UnitReinforceSubViewBase, public IUnitDetailRenderer, public IUnitDetailObservable {
 public:
  [[nodiscard]] Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const override { return unizonInfo_->OnUnisonInfo(); }
  [[nodiscard]] Stream<std::string> OnVideoLinkTap() const override { return detailInfo_->OnVideoLinkTap(); }
  [[nodiscard]] Stream<std::pair<UnitPtr, Domain::Unit::Model::Skill>> OnSkillInfo() const override {
    return skillList_->OnSkillInfo();
  }
  [[nodiscard]] Stream<UnitPtr> OnSpecialSkillInfo() const override { return skillList_->OnSpecialSkillInfo(); }
  void SetUnitRarity(const Model::UnitRarityPtr& rarity) override { unitStatus_->SetUnitRarity(rarity); }
  void ChangeView(int index) override;
  void Show() override;

 private:
  [[nodiscard]] std::array<ISkillDetailSubViewRenderer*, 4> Views();

  Engine::Ref<UnitDetailStatus> unitStatus_{this, "unitStatus"};
  Engine::Ref<SkillList> skillList_{this, "skillList"};
  Engine::Ref<UnizonInfo> unizonInfo_{this, "unizonInfo"};
  Engine::Ref<DetailInfo> detailInfo_{this, "detailInfo"};
  Engine::Ref<UnitDetailTabGroup> unitDetailTabGroup_{this, "unitDetailTabGroup"};
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
