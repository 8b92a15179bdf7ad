#include "Presentation/InGame/View/CastAhead.h"

#include "Core/Heap.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/AreaOfEffect.h"
#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(CastAhead);

void CastAhead::Construct(const Service::BattleCast& cast, Service::IEffectIconResourceLoader& icons,
                          Service::IVfxResourceLoader& vfx, Domain::User::Model::IReadUserPreferences& preferences,
                          const Map& map, AllySpawner& allies, const Battle::IJudgement& judgement) {
  cast_ = &cast;
  icons_ = &icons;
  vfx_ = &vfx;
  preferences_ = &preferences;
  map_ = &map;
  allies_ = &allies;
  judgement.OnVictory().Subscribe(lifetime_, [this] { LetGo(); });
}

void CastAhead::Start() {
  if (!cast_) return;
  // Outside the scene and never switched on, so that nothing in the copies wakes, nor is found there: they only hold and are
  // drawn ahead.
  figures_ = Engine::SceneObject::CreateDormant("Figures");
  figures_->SetActive(false);
  StartRoutine(MakeAhead());
}

Routine CastAhead::MakeAhead() {
  // The set-up has loaded the figures, effects, shots and icons of the cast, and tried each once: a figure or an icon that it
  // could not load is not asked for again. What a hero gains on a point of its own attribute, which shows as it lands there, the
  // set-up does not load.
  for (const Engine::TemplatePtr& hero : cast_->heroes) {
    if (hero) heroes_.push_back(&Stand(*hero));
  }
  for (const Engine::TemplatePtr& enemy : cast_->enemies) {
    if (enemy) enemies_.push_back(&Stand(*enemy));
  }
  for (const Engine::SpritePtr& icon : cast_->effectIcons) {
    if (icon) effectIcons_.push_back(icon);
  }
  const auto quiet = [](const std::string&) {};
  std::vector<Routine> loads;
  for (const auto type : {Battle::StatusUpDownType::PlaceAttributeAttackUp, Battle::StatusUpDownType::PlaceAttributeHpUp}) {
    const Battle::EffectVfxNames& names = Battle::ConstantEffectVfxs::GetEffectVfxNames(type);
    if (std::ranges::find(cast_->effectIconNames, names.IconPath) == cast_->effectIconNames.end()) {
      loads.push_back(icons_->LoadEffectIconAsync(names.IconPath, [this](const Engine::SpritePtr& icon) {
        if (icon) effectIcons_.push_back(icon);
      }));
    }
    if (!preferences_->EffectLight()) {
      loads.push_back(vfx_->LoadVfxPrefabAsync(
          names.InEffectVfxNames,
          [this](const Engine::TemplatePtr& source) {
            if (source && figures_) landings_.push_back(&Stand(*source));
          },
          quiet));
    }
  }
  co_await WhenAll(std::move(loads));
  if (!figures_) co_return;
  for (const Engine::TemplatePtr& effect : cast_->effects) {
    if (effect) effects_.push_back(&Stand(*effect));
  }
  for (const Engine::TemplatePtr& shot : cast_->projectiles) {
    if (shot) shots_.push_back(&Stand(*shot));
  }
  for (const Service::BattleCast::Mark& mark : cast_->marks) {
    if (mark.source) marks_.emplace_back(&Stand(*mark.source), mark.radius);
  }
  Prefetch();
}

Engine::SceneObject& CastAhead::Stand(const Engine::Template& source) {
  // Where a hero would stand: the scale at which the field shows a figure is the same all over it.
  const auto& points = map_->GetAllyPositions();
  const Vector3 at = points.empty() ? Vector3{} : points.front()->View().Position();
  return source.Instantiate({.parent = figures_.get(), .position = at});
}

void CastAhead::Prefetch() {
  // Throughout the battle, as a hero shows the parts of its skills, and the effects that they play, again at each.
  if (!battle_)
    battle_.emplace(GetStage(), Engine::PicturesAhead::Terms{.keeps = Engine::PicturesAhead::Keeps::Throughout,
                                                             .mostBytes = cast_->mostHeldBytes});
  Engine::PicturesAhead& holding = *battle_;
  // The copies are kept outside the scene: they ready their pictures for this stage's window.
  const Engine::Stage* const stage = &GetStage();
  // As each figure first shows, in the first moment of its first animation, with the sparks of what it plays.
  const auto figure = [this, &holding, stage](Engine::SceneObject& copy) {
    {
      const Engine::Skeleton::PosedAt first(0);
      for (Engine::Renderer* renderer : copy.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
        renderer->Prefetch(stage);
    }
    // And as each of its animations first shows a part hidden at rest, such as the flash of a strike or the aura of a skill.
    for (Engine::SkeletonRenderer* renderer : copy.GetComponentsInChildren<Engine::SkeletonRenderer>(Engine::Inactive::Include)) {
      for (const auto& [animation, moment] : renderer->Object().Require<Engine::Skeleton>().Reveals()) {
        const Engine::Skeleton::PosedAt posed(moment, animation, Engine::Skeleton::PosedParts::HiddenAtRest);
        renderer->Prefetch(stage);
      }
    }
    Engine::PrefetchParticlesWithin(copy, stage);
    if (holding.RefusedBytes() == 0) ++figuresHeld_;
  };
  holding.Ready([&] {
    // In the order that the battle needs them, should they not all fit: the heroes, which the player places first, and what shows
    // as they arrive and land, then the enemies wave by wave, the shots of the shooters, then the effects that skills play.
    for (Engine::SceneObject* hero : heroes_) figure(*hero);
    allies_->PrefetchArrival();
    for (Engine::SceneObject* bonus : landings_) figure(*bonus);
    if (auto* row = figures_->GetComponentInChildren<UnitEffectIcons>(Engine::Inactive::Include))
      row->PrefetchIcons(effectIcons_, stage);
    for (Engine::SceneObject* enemy : enemies_) figure(*enemy);
    for (Engine::SceneObject* shot : shots_) figure(*shot);
    for (Engine::SceneObject* effect : effects_) figure(*effect);
    // A boss's marks last, the first of which shows once it has come and closed in: as large as its attacks draw them.
    for (const auto& [copy, radius] : marks_) {
      if (auto* mark = copy->GetComponent<AreaOfEffect>()) mark->PrefetchCircle(radius, stage);
      if (holding.RefusedBytes() == 0) ++figuresHeld_;
    }
  });
  figureCount_ = heroes_.size() + landings_.size() + enemies_.size() + shots_.size() + effects_.size() + marks_.size();
  heldBytes_ = holding.HeldBytes();
  leftOutBytes_ = holding.RefusedBytes();
}

void CastAhead::LetGo() {
  // Won, the battle brings no hero or enemy more: what was held for those that never came goes, with the copies, before the
  // result makes its own pictures. So does what the SVG library made of the drawings that have made no pixels since, the cast's
  // among them, many times their size, which would otherwise stay until the picture workers rest, beside the result's. The
  // figures on the field are drawn from their pixels; a drawing asked for new ones makes it again from its text.
  if (battle_) battle_->Release();
  heroes_.clear();
  landings_.clear();
  enemies_.clear();
  shots_.clear();
  effects_.clear();
  marks_.clear();
  effectIcons_.clear();
  figures_.reset();
  Engine::PicturesAhead::RunAside([won = std::chrono::steady_clock::now()] {
    Engine::Sprite::LetDrawingsGo(won);
    Heap::GiveFreePagesBack();
  });
}

}  // namespace Vorlan::Presentation::InGame::View
