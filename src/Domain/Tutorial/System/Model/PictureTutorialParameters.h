#pragma once

#include <string>
#include <utility>
#include <vector>

#include "App/Modal/Parameters.h"

namespace Vorlan::Domain::Tutorial::System::Model {

/// Opens a lesson made of pictures, one on each page.
struct PictureTutorialParameters final : App::Modal::Parameters {
  /// One page. Its picture is the built-in sprite "Sprites/Tutorial/" + `ImagePath`.
  struct Data {
    std::string Title;
    std::string Message;
    std::string ImagePath;

    bool operator==(const Data&) const = default;
  };

  explicit PictureTutorialParameters(std::vector<Data> pages) : DataList(std::move(pages)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalPictureTutorial"; }

  const std::vector<Data> DataList;
};

}  // namespace Vorlan::Domain::Tutorial::System::Model
