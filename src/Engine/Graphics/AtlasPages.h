#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Graphics/ShelfPacker.h"
#include "Engine/Graphics/Texture.h"

namespace Vorlan::Engine {

/// The textures that rasters go up into: small ones packed side by side on shared atlas pages, so that what they show draws in
/// a few batches, larger ones each in a texture of its own. A page that nothing is left on is given back at once, but one that
/// holds the white spot while nothing is drawn. Knows nothing of pictures: it places pixels and gives their room back.
class AtlasPages {
 public:
  /// Large enough that a battle's figures, effects and bars lie on one page and so draw in a few batches.
  static constexpr int PageSide = 2048;
  /// What does not fit on the pages there are goes on a smaller one, while there is one of the full size: mostly the passing
  /// extras of a screen, such as a special skill's close-up, for which a whole page would cost four times the memory.
  static constexpr int SparePageSide = 1024;
  /// Larger pictures, with their border, get textures of their own.
  static constexpr int MaxPackedSide = 512;
  /// A raster of more pixels than this, with its border, that fits on none of the pages there are gets a texture of its own
  /// too rather than a new page: mostly a passing large picture, such as a won battle's word stamped in from over twice its
  /// size, for which a spare page cost many times its pixels and stayed as long as anything that came to lie beside it.
  static constexpr std::size_t MostPixelsOnANewPage = std::size_t{SparePageSide} * SparePageSide / 32;

 private:
  struct Page;

 public:
  /// The room of one raster with its border, on a page or in a texture of its own, which it gives back as it ends. It must end
  /// before the pages do.
  class Slot {
   public:
    Slot() = default;
    Slot(Slot&& other) noexcept;
    Slot& operator=(Slot&& other) noexcept;
    ~Slot();

    [[nodiscard]] const Texture* GetTexture() const;

   private:
    friend class AtlasPages;
    void Release();

    Page* page_ = nullptr;
    ShelfPacker::Cell cell_;
    std::unique_ptr<Texture> own_;
  };

  explicit AtlasPages(ITextureFactory& factory) : factory_(factory) {}

  /// Puts a raster up with the pixel round it that filtering reads: `bordered` where it is given, which then holds it all and
  /// `raster` only its size, and otherwise the raster with its outermost pixels once more round it. Sets where the region lies.
  Slot Put(const Bitmap& raster, const Bitmap& bordered, TextureRegion& region);

  /// A plain white spot: in `preferred` if that is an atlas page, so that the batch goes on.
  TextureRegion White(const Texture* preferred);

  /// Where pixels have been uploaded since the last `ForgetChanges`.
  [[nodiscard]] std::span<const TextureChange> Changes() const { return changes_; }
  void ForgetChanges() { changes_.clear(); }

  /// Gives back the pages that nothing is left on, but one for the white spot while nothing is drawn.
  void DropEmpty();
  /// Forgets every texture, for when the device has lost them. No slot may be left.
  void Clear() { pages_.clear(); }

 private:
  struct Page {
    int side;
    std::unique_ptr<Texture> texture;
    ShelfPacker packer{side, MaxPackedSide};
    int users = 0;
  };

  void Reserve(Slot& slot, int width, int height);
  Page& AddPage();

  ITextureFactory& factory_;
  std::list<Page> pages_;
  std::vector<TextureChange> changes_;
};

}  // namespace Vorlan::Engine
