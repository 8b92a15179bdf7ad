#pragma once

#include <functional>

#include "App/Behaviours/Tabs.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/HomeMenu/Model/Information.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Presentation::Home::View {

using InformationPtr = std::shared_ptr<Domain::Menu::HomeMenu::Model::Information>;

/// The kind of a news entry, as a coloured tag.
class InformationTag final : public Engine::Component {
 public:
  void Initialize(Domain::Menu::HomeMenu::Model::InformationTagType tag);

 private:
  Engine::Ref<Engine::Label> tagText_{this, "tagText"};
  Engine::Ref<Engine::Image> baseImage_{this, "baseImage"};
};

/// The button that leads from a news entry into the game, in the colour of the entry's kind.
class InformationTransitionButton final : public Engine::Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// Replaces the action of the entry that the row showed before, so that a reused row follows only its own entry.
  void Initialize(Domain::Menu::HomeMenu::Model::InformationTagType tag, std::function<void()> onClick);

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> text_{this, "text"};
  Engine::Ref<Engine::Image> image_{this, "image"};
  Lifetime handler_;
};

/// A row of a news list, whose `button` opens its entry's page.
class InformationRow : public Engine::Component, public App::ScrollRect::IItemView<InformationPtr> {
 public:
  void Show(const InformationPtr& entry) final {
    entry_ = entry;
    if (entry) OnShow(entry);
  }

 protected:
  virtual void OnShow(const InformationPtr& entry) = 0;

 private:
  void Start() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  InformationPtr entry_;
};

/// A row of the news list: its date, its kind, and the link into the game beside that of its page.
class InformationScrollItem final : public InformationRow {
 private:
  void OnShow(const InformationPtr& entry) override;

  Engine::Ref<Engine::SceneObject> newMark_{this, "newMark"};
  Engine::Ref<Engine::Label> comment_{this, "comment"};
  Engine::Ref<Engine::Label> date_{this, "date"};
  Engine::Ref<InformationTag> informationTag_{this, "informationTag"};
  Engine::Ref<InformationTransitionButton> transitionButton_{this, "transitionButton"};
};

/// Fills a list with news entries, in their order: all of them, or with `OnlyBanners` those shown as banners.
template <bool OnlyBanners>
class InformationListInitializer final : public Engine::Component {
 public:
  void SetUp(std::vector<InformationPtr> informations) {
    std::erase_if(informations, [](const InformationPtr& entry) { return !entry || (OnlyBanners && !entry->IsBanner); });
    scrollRect_->SetUp(item_.Get(), std::move(informations));
  }

 private:
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollRect_{this, "scrollRect"};
  Engine::TemplateRef item_{this, "item"};
};
using InformationScrollInitializer = InformationListInitializer<false>;
using InformationBannerScrollInitializer = InformationListInitializer<true>;

/// The picture of a banner entry of the news. The picture is the template's own, whatever the entry names.
class InformationBanner final : public Engine::Component {
 public:
  void LoadImage(const std::string&) {}
  [[nodiscard]] Engine::Button& BannerButton() const { return *button_; }

 private:
  Engine::Ref<Engine::Image> banner_{this, "banner"};
  Engine::Ref<Engine::Button> button_{this, "button"};
};

/// A row of the news banners.
class InformationBannerScrollItem final : public InformationRow {
 private:
  void OnShow(const InformationPtr& entry) override { banner_->LoadImage(entry->BannerImageName); }

  Engine::Ref<InformationBanner> banner_{this, "banner"};
};

/// The tabs over a news list. A tapped tab's button turns the active colour and the others the inactive one.
class InformationTabGroup final : public Engine::Component {
 public:
  static constexpr Color ActiveColor = Color::FromBytes(120, 0, 200, 255);
  static constexpr Color DeactiveColor = Color::FromBytes(185, 100, 200, 255);

  /// Selects the first tab again, leaving the colours as they are.
  void Initialize() { tabGroup_->Initialize(); }
  /// The index of each tapped tab.
  [[nodiscard]] Stream<int> OnClick() const { return clicked_; }

 private:
  void Start() override;

  Engine::Ref<App::Behaviours::TabGroup> tabGroup_{this, "tabGroup"};
  std::vector<Engine::Button*> buttons_;
  Subject<int> clicked_;
};

}  // namespace Vorlan::Presentation::Home::View
