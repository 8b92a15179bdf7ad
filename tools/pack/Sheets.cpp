// vorlan-sheets: lays out the packed content on contact sheets, PNG pictures to look at: every figure in every animation, every
// map, effect and icon. It plays what moves in simulated time, offscreen, as the game would.

#include <CLI/CLI.hpp>
#include <functional>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Graphics/Png.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Host/Host.h"
#include "Engine/Storage/Files.h"
#include "Engine/Template/Assets.h"
#include "Engine/Template/Element.h"
#include "Engine/Template/Template.h"
#include "pack/Packer.h"

namespace Vorlan::Pack {
namespace {

namespace fs = std::filesystem;
using Engine::Element;
using Engine::FileSet;

// In pixels. At 100 pixels per unit this is 16 by 10 units, and the sheet's camera with its
// `orthographicSize` of 5 covers the same 10 units of height, so the three values have to change
// together.
constexpr Vector2 SheetSize{1600, 1000};
constexpr float PixelsPerUnit = 100;

/// One sheet: a grid of cells, each a piece of markup placed at the cell's foot, with a caption under it.
class Sheet {
 public:
  Sheet(int columns, int rows) : columns_(columns), rows_(rows) {}

  [[nodiscard]] float CellWidth() const { return SheetSize.x / static_cast<float>(columns_); }
  [[nodiscard]] float CellHeight() const { return SheetSize.y / static_cast<float>(rows_); }
  // A sheet has to be shot once this holds: another cell would start a row below the lower edge.
  [[nodiscard]] bool IsFull() const { return count_ == columns_ * rows_; }
  [[nodiscard]] bool IsEmpty() const { return count_ == 0; }

  /// `markup` has its origin at the middle of the cell's foot, above the caption; it is measured in pixels.
  void Add(const std::string& markup, const std::string& caption) {
    // Cells fill from left to right, then from top to bottom.
    const int column = count_ % columns_;
    const int row = count_ / columns_;
    ++count_;
    // The origin is the middle of the sheet. With 8 columns and 4 rows a cell is 200 by 250
    // pixels, so the first stands at x = (100 - 800) / 100 = -7 with its foot at (500 - 250) / 100
    // = 2.5, and the last row's foot is at -5, the lower edge.
    const float x = (CellWidth() * (static_cast<float>(column) + 0.5f) - SheetSize.x / 2) / PixelsPerUnit;
    const float foot = (SheetSize.y / 2 - CellHeight() * static_cast<float>(row + 1)) / PixelsPerUnit;
    // The markup is raised 22 pixels to leave room for the caption. It goes in as it is, so it
    // must be well-formed, while the caption is plain text and gets escaped.
    body_ += fmt::format(R"(<Object x="{:.3f}" y="{:.3f}"><Object y="0.22">{}</Object>)", x, foot, markup);
    // Twelve columns leave 133 pixels a cell and get the smaller font; ten leave 160 and keep the
    // larger.
    body_ += fmt::format(R"(<TextRenderer text="{}" y="0.08" fontSize="{}" weight="700" color="#dfe6ff" order="50"/></Object>)",
                         Engine::EscapeXml(caption), CellWidth() < 150 ? 10 : 13);
  }

  [[nodiscard]] std::string Markup() const {
    return R"(<Object><Camera component="CameraRig" orthographicSize="5" background="#121834" z="-10"/>)" + body_ + "</Object>";
  }

 private:
  int columns_;
  int rows_;
  int count_ = 0;
  std::string body_;
};

/// Fits a sprite into a cell, standing on its foot.
std::string Picture(const std::string& address, float width, float height) {
  const auto sprite = Engine::Resources::Load<Engine::Sprite>(address);
  if (!sprite) Fail("there is no picture {}", address);
  const Vector2 size = sprite->Size();
  // The smaller ratio keeps the proportions and fits both ways: a sprite of 200 by 100 in a space
  // of 184 by 216 is scaled by 0.92. Small sprites are enlarged too.
  const float scale = std::min(width / size.x, height / size.y);
  // Raises the sprite by the part of it that lies below its pivot, so that its lower edge meets
  // the foot. With the pivot at half of a height of 100 and a scale of 0.92, that is 0.46 units.
  const float lift = sprite->Pivot().y * size.y * scale / PixelsPerUnit;
  return fmt::format(R"(<SpriteRenderer sprite="{}" scale="{:.4f}" y="{:.3f}" order="5"/>)", address, scale, lift);
}

/// The variants of a recipe, which is not among the packed files.
std::vector<Element> Roster(const fs::path& source, const std::string& path) {
  const auto text = Engine::Files::Read(source / path);
  if (!text) Fail("there is no {}", path);
  std::vector<Element> roster = Element::Parse(*text, path).children;
  std::erase_if(roster, [](const Element& element) { return element.tag != "variant"; });
  return roster;
}

// The answers lack the extension, which is how `Picture` and the templates' `src` name their
// assets.
std::vector<std::string> AddressesUnder(const FileSet& files, std::string_view folder, std::string_view extension) {
  std::vector<std::string> addresses;
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(folder) && path.ends_with(extension))
      addresses.push_back(path.substr(0, path.size() - extension.size()));
  }
  return addresses;
}

// Plays markup in a single host and writes what it shows as PNG files. The host lives as long as
// the photographer, so the sheets follow one another in the same scene, and each is removed before
// the next is made.
class Photographer {
 public:
  Photographer(const FileSet& files, fs::path source, fs::path folder)
      : files_(files), source_(std::move(source)), folder_(std::move(folder)) {}

  /// Shows a sheet, lets it play for each of `moments`, in seconds from its start, and writes one picture at each.
  void Shoot(const std::string& name, const Sheet& sheet, const std::vector<float>& moments = {0.5f}) {
    Shoot(name, sheet.Markup(), moments);
  }

  void Shoot(const std::string& name, const std::string& markup, const std::vector<float>& moments) {
    Engine::SceneObject& root =
        Engine::Template::Parse(markup, name)->Instantiate({.scene = &Engine::Stage::Current().ActiveScene()});
    // Carried from one moment to the next, since the scene plays on and isn't started anew.
    // `moments` must therefore ascend: one that is earlier than its predecessor would show the
    // same frame again.
    float played = 0;
    int shot = 0;
    for (const float moment : moments) {
      // Time passes in whole steps, so a picture shows the first frame at or after its moment.
      for (; played < moment; played += FrameLoop::StandardDelta) host_.Step();
      // The number is added only where there are several moments: page 1 of "heroes-idle_R-" gives
      // "heroes-idle_R-1-1" to "heroes-idle_R-1-4", while a sheet with one moment keeps its bare
      // name.
      const std::string file = moments.size() == 1 ? name : fmt::format("{}-{}", name, ++shot);
      Engine::Files::Write(folder_ / (file + ".png"), Engine::Png::Encode(host_.Screenshot()));
      Log::Info("Wrote {}.png", file);
    }
    root.Destroy();
    // Runs a frame without the old sheet before another one enters the scene.
    host_.Step();
  }

  /// Fills as many sheets as the cells need.
  void Pages(const std::string& name, int columns, int rows, const std::vector<float>& moments,
             const std::function<void(const std::function<void(const std::string&, const std::string&)>&)>& cells) {
    // A sheet is made only when a cell arrives for it. On 8 by 4, 70 cells make pages of 32, 32
    // and 6; 64 make just two, and no cells make no file.
    std::optional<Sheet> sheet;
    int page = 0;
    const auto flush = [&] {
      // The page number rises only when a sheet is really shot, so the names have no gaps.
      if (sheet && !sheet->IsEmpty()) Shoot(fmt::format("{}{}", name, ++page), *sheet, moments);
      sheet.reset();
    };
    // `cells` is called once and gets the function that adds a cell. That function refers to the
    // locals here, so it must not be kept after the call.
    cells([&](const std::string& markup, const std::string& caption) {
      if (!sheet) sheet.emplace(columns, rows);
      sheet->Add(markup, caption);
      if (sheet->IsFull()) flush();
    });
    // Shoots the last sheet if it is only partly filled.
    flush();
  }

  // Only a reference: the files must outlive the photographer.
  const FileSet& files_;
  const fs::path source_;

 private:
  fs::path folder_;
  // Has to stay below `folder_`, which its initialiser reads, since members are initialised in the
  // order of their declaration.
  Engine::Host host_{{.size = SheetSize, .dataFolder = folder_ / ".data"}};
};

void ShootFigures(Photographer& camera) {
  const auto skeleton = [](const std::string& rig, const std::string& skin, const std::string& animation, float scale) {
    return fmt::format(R"(<Skeleton component="SkeletonRenderer" rig="{}" skin="{}" animation="{}" scale="{}" order="5"/>)", rig,
                       skin, animation, scale);
  };
  for (const char* animation : {"idle_R", "move_R", "attack1_R", "attack2_R", "skill_R", "damage_R", "special"}) {
    camera.Pages(fmt::format("heroes-{}-", animation), 8, 4, {0.15f, 0.3f, 0.45f, 0.7f}, [&](const auto& add) {
      for (const Element& hero : Roster(camera.source_, "Figures/Heroes.variants.xml")) {
        const std::string rig = "Figures/Rigs/" + hero.Get("rig");
        // Rigs differ in what they can do. A hero whose rig lacks the animation gets no cell, so
        // the sheets of different animations may hold different numbers of heroes.
        if (!Engine::Parsed<Engine::RigPtr>(rig)->FindAnimation(animation)) continue;
        add(skeleton(rig, "Figures/Heroes/" + hero.Get("id"), animation, 1.3f), hero.Get("id") + " " + hero.Get("type"));
      }
    });
  }
  // Healers share one rig, whose animations have names of their own. Three cells each on six
  // columns put two healers in a row.
  camera.Pages("healers-", 6, 3, {0.2f, 0.6f, 1.0f, 1.4f}, [&](const auto& add) {
    for (const Element& hero : Roster(camera.source_, "Figures/Heroes.variants.xml")) {
      if (hero.Get("type") != "Healer") continue;
      for (const char* animation : {"idle", "open", "close"})
        add(skeleton("Figures/Rigs/Healer", "Figures/Heroes/" + hero.Get("id"), animation, 1.3f),
            hero.Get("id") + " " + animation);
    }
  });
  // Five animations on five columns give each enemy a row of its own, so another animation here
  // calls for another column.
  camera.Pages("enemies-", 5, 4, {0.15f, 0.35f, 0.6f}, [&](const auto& add) {
    for (const Element& enemy : Roster(camera.source_, "Figures/Enemies.variants.xml")) {
      const std::string id = enemy.Get("id");
      for (const char* animation : {"idle_R", "move_R", "attack1_R", "skill_R", "damage_R"}) {
        // Bosses are drawn at two thirds of the others' scale.
        const float scale = enemy.Get("kind") == "Boss" ? 0.8f : 1.2f;
        add(skeleton("Figures/Rigs/Enemies/" + id, "Figures/Enemies/" + id, animation, scale), id + " " + animation);
      }
    }
  });
}

/// The built-in marks: each as the built-in templates name it, and each variant that a drawing lists in its `data-variants`
/// ("tint=#fff;label=A | tint=#000;label=B"), or else the drawing as it is; in the order that they are named.
std::vector<std::string> BuiltInMarks() {
  constexpr std::string_view Folder = "Sprites/Marks/";
  std::vector<std::string> marks;
  // Keeps the first mention and drops later ones. A plain search does this, because a set would
  // lose the order.
  const auto insert = [&](std::string mark) {
    if (std::ranges::find(marks, mark) == marks.end()) marks.push_back(std::move(mark));
  };
  for (const std::string& markup : Engine::Assets::MarkupUnder("")) {
    const std::string text = Engine::Assets::Read(markup + ".xml").value_or("");
    for (std::size_t at = 0; (at = text.find(Folder, at)) != std::string::npos;) {
      // An address ends at the closing quote, a comma between listed sprites, a line's end or a
      // tag. What follows a "?" stays part of it, so one drawing with two tints counts as two
      // marks. If no end is found, the rest of the text is taken and the search stops.
      const std::size_t end = text.find_first_of("\",\n<", at);
      insert(text.substr(at, end - at));
      at = end;
    }
  }
  std::vector<fs::path> drawings(fs::directory_iterator(Engine::Assets::Folder() / Folder), {});
  // A directory is listed in no particular order; sorting keeps the sheets alike from run to run.
  std::ranges::sort(drawings);
  for (const fs::path& drawing : drawings) {
    if (drawing.extension() != ".svg") continue;
    const std::string address = std::string(Folder) + drawing.stem().string();
    const std::string text = Engine::Files::Read(drawing).value_or("");
    constexpr std::string_view Variants = "data-variants=\"";
    const std::size_t at = text.find(Variants);
    if (at == std::string::npos) {
      insert(address);
      continue;
    }
    const std::size_t from = at + Variants.size();
    for (const std::string& variant : Text::Split(text.substr(from, text.find('"', from) - from), "|")) {
      // For a drawing Star, "tint=#fff;label=A | tint=#000;label=B" gives
      // "Sprites/Marks/Star?tint=#fff;label=A" and the same with the second part. Without
      // trimming, the blanks around the bar would stay in the address, and a variant that a
      // template already names would appear twice.
      insert(address + "?" + std::string(Text::Trim(variant)));
    }
  }
  return marks;
}

void ShootPictures(Photographer& camera) {
  const auto pictures = [&](const std::string& name, std::vector<std::string> addresses, int columns, int rows) {
    camera.Pages(name, columns, rows, {0.1f}, [&](const auto& add) {
      const float width = SheetSize.x / static_cast<float>(columns) - 16;
      // Of these 34 pixels, 22 are the room that `Sheet` leaves for the caption; the other 12 stay
      // free above the picture.
      const float height = SheetSize.y / static_cast<float>(rows) - 34;
      for (const std::string& address : addresses) add(Picture(address, width, height), address.substr(address.rfind('/') + 1));
    });
  };
  // Taken from the roster rather than from the folders, so that the four pictures of a hero stand
  // side by side, two heroes to a row. `Picture` fails on a missing one, so a hero who lacks any
  // of them ends the run.
  std::vector<std::string> heroes;
  for (const Element& hero : Roster(camera.source_, "Figures/Heroes.variants.xml")) {
    const std::string id = hero.Get("id");
    for (const char* kind :
         {"UnitIcon/Unit_", "UnitMainView/Unit_MainView_", "UnitFullView/Unit_FullView_", "UnitGachaResult/Unit_GachaResult_"}) {
      heroes.push_back(fmt::format("Sprites/01_character/Strond/{}{}", kind, id));
    }
  }
  pictures("hero-pictures-", heroes, 8, 4);
  pictures("enemy-pictures-", AddressesUnder(camera.files_, "Sprites/01_character/Enemy/EnemyIcon/", ".svg"), 8, 4);
  pictures("forts-", AddressesUnder(camera.files_, "Figures/Forts/", ".svg"), 6, 3);
  pictures("maps-", AddressesUnder(camera.files_, "Sprites/Map/", ".svg"), 3, 3);
  pictures("effect-icons-", AddressesUnder(camera.files_, "Sprites/EffectIcon/", ".svg"), 12, 8);
  // Banners are looked at large enough to read; the rest of the menus' pictures are icons.
  std::vector<std::string> banners;
  for (const char* folder :
       {"Sprites/02_UI/005_Quest/", "Sprites/02_UI/014_LoginBonus/", "Sprites/02_UI/016_Home/", "Sprites/02_UI/018_Event/",
        "Sprites/02_UI/025_EventCalendar/", "Sprites/01_character/Strond/VorlanSelectBnr/", "Sprites/UsefulPass/PassImage/"}) {
    for (std::string& address : AddressesUnder(camera.files_, folder, ".svg")) banners.push_back(std::move(address));
  }
  pictures("banners-", banners, 3, 3);
  std::vector<std::string> others;
  for (const char* folder : {"Sprites/02_UI/", "Sprites/06_item/", "Sprites/UsefulPass/", "Sprites/TitleImage/", "Figures/Shots/",
                             "Effects/Sprites/"}) {
    for (std::string& address : AddressesUnder(camera.files_, folder, ".svg")) {
      // The folders here enclose most of the banners' folders, so the same pictures turn up again
      // and are left out. The banners must be gathered first for this.
      if (std::ranges::find(banners, address) == banners.end()) others.push_back(std::move(address));
    }
  }
  pictures("icons-", others, 10, 6);
  // A mark is told by its drawing's name and its place among that drawing's variants.
  camera.Pages("marks-", 10, 6, {0.1f}, [&](const auto& add) {
    // The 10 and 6 are the columns and rows passed to `Pages` above and have to match them.
    const float width = SheetSize.x / 10 - 16;
    const float height = SheetSize.y / 6 - 34;
    std::map<std::string, int> counts;
    for (const std::string& address : BuiltInMarks()) {
      // Cuts "Star" from "Sprites/Marks/Star?tint=#fff". Without a "?" the length becomes larger
      // than what is left, and `substr` stops at the end of the address.
      const std::string name = address.substr(address.rfind('/') + 1, address.find('?') - address.rfind('/') - 1);
      add(Picture(address, width, height),
          address.find('?') != std::string::npos ? fmt::format("{} {}", name, ++counts[name]) : name);
    }
  });
}

void ShootEffects(Photographer& camera) {
  std::vector<std::string> lasting;
  std::vector<std::string> once;
  // An effect counts as lasting by its name alone. It gets one picture at 1.2 s, once it has had
  // time to unfold, and the others two within the first 0.2 s.
  for (const std::string& address : AddressesUnder(camera.files_, "Prefabs/Effects/", ".xml")) {
    (address.ends_with("_in_effect") || Text::Contains(address, "deployable") ? lasting : once).push_back(address);
  }
  const auto effects = [&](const std::string& name, const std::vector<std::string>& addresses,
                           const std::vector<float>& moments) {
    camera.Pages(name, 6, 5, moments, [&](const auto& add) {
      for (const std::string& address : addresses) {
        // The shadow marks the ground under each effect, so that its height above it can be seen.
        const std::string shadow = R"(<SpriteRenderer sprite="Figures/Shadow" scale="0.9" order="1" color="#ffffff/0.5"/>)";
        // Captions drop the common parts of the names: "fire_activation" is shown as "fire", and
        // "shield_in_effect" as "shield".
        add(fmt::format(R"({}<Object scale="0.8"><Include src="{}"/></Object>)", shadow, address),
            Text::Replace(Text::Replace(address.substr(address.rfind('/') + 1), "_activation", ""), "_in_effect", ""));
      }
    });
  };
  effects("effects-lasting-", lasting, {1.2f});
  effects("effects-once-", once, {0.08f, 0.2f});
}

/// A hero's cut-in and special skill fill the screen, so each has pictures of its own, over a sheet of the field behind.
void ShootCinematics(Photographer& camera) {
  int shown = 0;
  for (const Element& hero : Roster(camera.source_, "Figures/Heroes.variants.xml")) {
    // The first three of the roster stand for all. Two kinds with two moments each make four
    // pictures a hero, twelve in all.
    if (++shown > 3) break;
    const std::string id = hero.Get("id");
    for (const auto& [kind, moments] : {std::pair{"_SpecialSkill_Cutin", std::vector<float>{0.25f, 0.7f}},
                                        std::pair{"_SpecialSkill", std::vector<float>{0.5f, 1.05f}}}) {
      // Goes to `Shoot` directly, without a `Sheet`, so the markup has to bring its own camera.
      // The hero 12 gives files such as "cinematic-12_SpecialSkill_Cutin-1.png".
      camera.Shoot(fmt::format("cinematic-{}{}", id, kind),
                   fmt::format(R"(<Object><Camera component="CameraRig" orthographicSize="5" background="#232d5c" z="-10"/>
                                  <Canvas><Include src="SpecialSkills/Cinematics/{0}/{0}{1}"/></Canvas></Object>)",
                               id, kind),
                   moments);
    }
  }
}

}  // namespace
}  // namespace Vorlan::Pack

int main(int argc, char** argv) {
  using namespace Vorlan;
  Pack::Options options;  // Nothing is published, so no pass phrase is needed.
  std::filesystem::path folder;
  CLI::App app("Lays out the packed content on contact sheets.", "vorlan-sheets");
  app.add_option("source", options.source, "The content")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", folder, "The folder for the sheets")->required();
  app.add_option("--cache", options.cache, "Where generated files are kept between runs")->required();
  app.add_option("--data", options.data, "The game data that the content goes with, which some pictures show")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  const bool succeeded = Contain([&] {
    const Engine::FileSet files = Pack::PackedFiles(options);
    // Lets assets be found among the packed files, which exist only in memory; for other paths it
    // answers nothing. It refers to `files` and must stand before the first sheet is loaded. Being
    // declared between the two, it outlives the camera and is gone before the files are.
    const Engine::Assets::Overlay overlay([&](std::string_view path) -> std::optional<std::string> {
      const auto file = files.find(std::string(path));
      if (file == files.end()) return std::nullopt;
      return file->second;
    });
    Pack::Photographer camera(files, options.source, folder);
    Pack::ShootFigures(camera);
    Pack::ShootPictures(camera);
    Pack::ShootEffects(camera);
    Pack::ShootCinematics(camera);
  });
  // Sheets are written as they are taken, so those finished before a failure stay in the folder.
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
