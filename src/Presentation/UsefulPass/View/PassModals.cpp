/*
 * Fills the three pass modals and the cells they list. Each OnInitialize takes the modal's
 * parameters, makes cells from a template under content_, and gives each cell one entry to show. A
 * tap on a purchased pass travels from its cell through detail_ to whoever subscribed to the
 * modal's OnDetail.
 */
#include "Presentation/UsefulPass/View/PassModals.h"

#include "Engine/Content/Resources.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::UsefulPass::View {

using namespace Domain::UsefulPass::Model;
using Engine::Label;
using Engine::Ref;

namespace {

/// Null for a name that the app has no picture of, or that would leave the folder.
Engine::SpritePtr Picture(const std::string& folder, const std::string& name) {
  // Refuses two dots anywhere in the name, so "a..b" gives null as well as "../a".
  if (name.find("..") != std::string::npos) return nullptr;
  return Engine::Resources::Load<Engine::Sprite>("Sprites/UsefulPass/" + folder + "/" + name);
}

class PurchasedPassCell final : public Engine::Component {
 public:
  void SetData(const UsefulPassCellModel& pass) {
    title_->SetText(pass.Title);
    limitText_->SetText(pass.EndDate);
    baseImage_->SetSprite(Picture("PassImage", pass.ImageName));
  }
  [[nodiscard]] Stream<> OnDetail() const { return detailButton_->OnClick(); }

 private:
  Ref<Engine::Button> detailButton_{this, "detailButton"};
  Ref<Label> title_{this, "passTitle"};
  Ref<Label> limitText_{this, "limitText"};
  Ref<Engine::Image> baseImage_{this, "baseImage"};
};

class PassDetailCell final : public Engine::Component {
 public:
  void SetData(const UsefulPassEffectDetailModel& effect) {
    description_->SetText(effect.Description);
    icon_->SetSprite(Picture("EffectIcon", effect.ImageName));
  }

 private:
  Ref<Engine::Image> icon_{this, "icon"};
  Ref<Label> description_{this, "description"};
};

class ExpirationPass final : public Engine::Component {
 public:
  void SetData(const PassExpirationModel& pass) {
    passName_->SetText(pass.PassName);
    expirationDate_->SetText(pass.ExpirationDate);
    std::string effects;
    // The break goes before an effect only once there is text: "A" and "B" give "A", a line break,
    // then "B", with none at the end. No effects leave an empty label.
    for (const std::string& effect : pass.Effects) effects += (effects.empty() ? "" : "\n") + effect;
    effects_->SetText(effects);
  }

 private:
  Ref<Label> passName_{this, "passName"};
  Ref<Label> expirationDate_{this, "expirationDate"};
  Ref<Label> effects_{this, "effects"};
};

/// Adds a cell for each entry, with a line between each two.
template <class Cell, class Entry>
void AddRuled(const std::vector<Entry>& entries, const Engine::Template& cell, const Engine::Template& line,
              Engine::SceneObject& list) {
  // An empty list never enters the loop, so front() is not called on it.
  for (const Entry& entry : entries) {
    // Compares addresses, not values, so equal entries still get a line between them. Three
    // entries give three cells and two lines.
    if (&entry != &entries.front()) line.Instantiate(list);
    cell.Instantiate<Cell>(list).SetData(entry);
  }
}

/// Lists the effects of one pass.
class ModalPassDetail final : public Modal::View::ModalView<ModalPassDetailParameters> {
  void OnInitialize(ModalPassDetailParameters& parameters) override {
    title_->SetText(parameters.Title + "詳細");
    // The cell class has to be named, as it cannot be deduced from the arguments; the entry type
    // can.
    AddRuled<PassDetailCell>(parameters.Models, *cell_, *line_, *content_);
  }

  Ref<Label> title_{this, "title"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::TemplateRef line_{this, "line"};
  Ref<Engine::SceneObject> content_{this, "content"};
};

}  // namespace

// The first four classes live in the unnamed namespace, so they can be named, and thus registered,
// only in this source file.
VORLAN_COMPONENT(PurchasedPassCell);
VORLAN_COMPONENT(PassDetailCell);
VORLAN_COMPONENT(ExpirationPass);
VORLAN_COMPONENT(ModalPassDetail);
VORLAN_COMPONENT(ModalPurchasedPassList);
VORLAN_COMPONENT(ModalExpirationPass);

void ModalPurchasedPassList::OnInitialize(ModalPurchasedPassListParameters& parameters) {
  // Exactly one of the two is active: the text for an empty list, the scroll view otherwise.
  emptyText_->SetActive(parameters.Models.empty());
  scrollView_->SetActive(!parameters.Models.empty());
  for (const UsefulPassCellModel& pass : parameters.Models) {
    auto& cell = cell_->Instantiate<PurchasedPassCell>(*content_);
    cell.SetData(pass);
    // Captures its own copy of the pass, so a later tap does not depend on the loop's reference.
    cell.OnDetail().Subscribe(lifetime_, [this, pass] { detail_.OnNext(pass); });
  }
}

void ModalExpirationPass::OnInitialize(ModalExpirationPassParameters& parameters) {
  AddRuled<ExpirationPass>(parameters.Description, *cell_, *line_, *content_);
}

}  // namespace Vorlan::Presentation::UsefulPass::View
