#pragma once

#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::Service {

/// Knows the addresses of the stage gimmicks' looks.
class GimmickResourceLoader {
 public:
  explicit GimmickResourceLoader(IResourceLoader& resourceLoader) : loader_(resourceLoader) {}

  Routine LoadGimmickPrefabAsync(const std::string& resourceName, OnTemplate onFinish, OnFailure onFailed = {}) const {
    return loader_.LoadFor(__func__, "Prefabs/StageGimmick/StageGimmick_" + resourceName, onFinish, onFailed);
  }

 private:
  IResourceLoader& loader_;
};
using IGimmickResourceLoader = const GimmickResourceLoader;

/// Knows the addresses of the icons of skill effects and ailments.
class EffectIconResourceLoader {
 public:
  explicit EffectIconResourceLoader(IResourceLoader& resourceLoader) : loader_(resourceLoader) {}

  Routine LoadEffectIconAsync(const std::string& name, OnSprite onFinish) const {
    return loader_.LoadIcon("Sprites/EffectIcon/", name, onFinish);
  }

 private:
  IResourceLoader& loader_;
};
using IEffectIconResourceLoader = const EffectIconResourceLoader;

/// The look of a placement point of each attribute. One without an attribute has no marks and no match effect.
class AllyPositionResourceLoader {
 public:
  explicit AllyPositionResourceLoader(IResourceLoader& resourceLoader) : loader_(resourceLoader) {}

  Routine LoadUnitAttributeOnIcon(Battle::UnitAttribute attribute, OnSprite onFinish) const;
  Routine LoadUnitAttributeOffIcon(Battle::UnitAttribute attribute, OnSprite onFinish) const;
  Routine LoadActiveVfx(Battle::UnitAttribute attribute, OnTemplate onFinish) const;
  Routine LoadActiveElementVfx(Battle::UnitAttribute attribute, OnTemplate onFinish) const;
  [[nodiscard]] Color GetPositionColor(Battle::UnitAttribute attribute) const;

 private:
  Routine LoadMark(Battle::UnitAttribute attribute, const char* state, OnSprite onFinish) const;

  IResourceLoader& loader_;
};
using IAllyPositionResourceLoader = const AllyPositionResourceLoader;

}  // namespace Vorlan::Presentation::InGame::Service
