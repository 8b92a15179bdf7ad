#pragma once

#include <array>
#include <string>

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Gadget/Model/GadgetSort.h"
#include "Domain/Menu/GadgetMenu/Model/GadgetMenu.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Layout.h"
#include "Presentation/Common/View/Choices.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Gadget/View/GadgetStatusViews.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The gadget menu's list of the player's gadgets, with its sort, order and filter buttons.
namespace Vorlan::Presentation::Menu::GadgetMenu::View {

using Domain::Gadget::Model::GadgetList;

using Domain::Gadget::Model::GadgetPtr;

/// A gadget's awakening level as a sprite: sprite i stands for level i + 1.
class GadgetRank final : public Engine::Component {
 public:
  /// A level without a sprite is logged, and the image keeps what it showed.
  void SetRank(int rank);

 private:
  Engine::Ref<Engine::Image> rankImage_{this, "rankImage"};
  Engine::Field<std::vector<Engine::SpritePtr>> rankSprites_{this, "rankSprites"};
};

/// The mark of one sub-skill slot in a list cell: its lock, and the rank of the sub-skill it holds.
class GadgetSelectItemSubSkill final : public Engine::Component {
 public:
  void SetSubSKillRariry(int rank, bool isEmpty, bool isLock);

 private:
  Engine::Ref<Engine::Image> subSkillRank_{this, "subSkillRank"};
  Engine::Ref<Engine::SceneObject> lockIcon_{this, "lockIcon"};
  Engine::Field<std::vector<Engine::SpritePtr>> rankSprites_{this, "rankSprites"};
};

/// A gadget of the list, with its main skill and one mark for each sub-skill slot. The list's rows are buttons named for guides
/// to point at; the same row shows the gadget in the sub-skill confirmation, where it takes no taps.
class GadgetSelectItem final : public Engine::Component, public App::ScrollRect::IItemView<GadgetPtr> {
 public:
  void Show(const GadgetPtr& gadget) override;

 private:
  void Awake() override;

  Engine::Ref<Gadget::View::GadgetLargeIcon> gadgetIcon_{this, "gadgetIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> conditionText_{this, "conditionText"};
  Engine::Ref<Engine::Label> mainSkillDetailText_{this, "mainSkillDetailText"};
  Engine::Ref<GadgetRank> gadgetRank_{this, "gadgetRank"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  Engine::RefList<GadgetSelectItemSubSkill> subSkills_{this, "subSkills"};
  GadgetPtr gadget_;
};

/// The gadget list, seen from its presenter.
class IGadgetSelectRenderer {
 public:
  virtual void Show(const GadgetList& gadgets) = 0;
  /// Makes the cells of the list's first screenful behind the screen and begins their pictures, so that the frame of a `Show`
  /// soon after does not wait for them.
  virtual void Ready(const GadgetList& gadgets) = 0;
  virtual void Hide() = 0;

 protected:
  ~IGadgetSelectRenderer() = default;
};

class IGadgetSelectObservable {
 public:
  [[nodiscard]] virtual Stream<GadgetPtr> OnClick() const = 0;

 protected:
  ~IGadgetSelectObservable() = default;
};

/// Fills the list's loop scroll view with a cell for each gadget, and shows the empty text for none.
class GadgetSelectScrollViewInitializer final : public Engine::Component {
 public:
  /// Fills again the cells that `Ready` made, if it did.
  void SetUp(const GadgetList& gadgets);
  /// Fills the cells with the list switched off, which it stays until `SetUp`.
  void Ready(const GadgetList& gadgets);

 private:
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  bool isReadied_ = false;
  Lifetime readying_;
};

/// The list, which tells of the gadget tapped.
class GadgetSelect final : public Engine::Component, public IGadgetSelectRenderer, public IGadgetSelectObservable {
 public:
  void Show(const GadgetList& gadgets) override;
  void Ready(const GadgetList& gadgets) override { scrollView_->Ready(gadgets); }
  void Hide() override { SetShown(false); }
  [[nodiscard]] Stream<GadgetPtr> OnClick() const override { return clicked_; }

 private:
  void SetShown(bool isShown);

  Engine::RefList<Engine::SceneObject> gadgetSelectRoots_{this, "gadgetSelectRoots"};
  Engine::Ref<GadgetSelectScrollViewInitializer> scrollView_{this, "scrollView"};
  Lifetime gadgetLifetime_;
  Subject<GadgetPtr> clicked_;
};

/// A sort button that stands for one key; its text is the key's label.
class GadgetSort final : public Engine::Component {
 public:
  [[nodiscard]] Domain::Gadget::Model::SortType SortType() const {
    return static_cast<Domain::Gadget::Model::SortType>(*sortType_);
  }

 private:
  void Awake() override;

  Engine::Field<int> sortType_{this, "sortType", 0};
};

class IGadgetSelectSortGroupObservable {
 public:
  [[nodiscard]] virtual Stream<Domain::Gadget::Model::SortType> OnSort() const = 0;

 protected:
  ~IGadgetSelectSortGroupObservable() = default;
};

/// The sort buttons of the list, which tell of the key chosen.
class GadgetSelectSortGroup final : public Engine::Component, public IGadgetSelectSortGroupObservable {
 public:
  [[nodiscard]] Stream<Domain::Gadget::Model::SortType> OnSort() const override { return sorted_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::SortGroup> sortGroup_{this, "sortGroup"};
  Subject<Domain::Gadget::Model::SortType> sorted_;
};

class IOrderButtonObservable {
 public:
  [[nodiscard]] virtual Stream<Domain::OrderType> OnOrderButton() const = 0;

 protected:
  ~IOrderButtonObservable() = default;
};

/// The list's order toggle, which reads the order it stands at.
class OrderButton final : public Engine::Component, public IOrderButtonObservable {
 public:
  [[nodiscard]] Stream<Domain::OrderType> OnOrderButton() const override { return ordered_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::Order> order_{this, "order"};
  Subject<Domain::OrderType> ordered_;
};

/// A filter button that stands for one group of effects.
class GadgetFilter final : public Engine::Component {
 public:
  [[nodiscard]] Domain::Gadget::Model::FilterType FilterType() const {
    return static_cast<Domain::Gadget::Model::FilterType>(*filterType_);
  }

 private:
  void Awake() override;

  Engine::Field<int> filterType_{this, "filterType", 0};
};

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
