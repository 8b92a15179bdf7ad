/*
 * Reads the plan of a battle map element by element and gathers text on the way: road data,
 * template parts and thumbnail marks, which `Make` wraps into five files at the end. Each tag
 * picks its method from a table, and the methods share the maker's fields, so the plan's order
 * counts: a point stands above whatever refers to it, and a ground route above the places that
 * need it. Each recipe gets a new maker, so nothing passes from one map to the next.
 */
#include <map>
#include <set>

#include "Core/Enum.h"
#include "Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "pack/Generator.h"

namespace Vorlan::Pack {
namespace {

using Engine::Element;

VORLAN_ENUM(RouteKind, Normal, Loop, PingPong, Stay);
VORLAN_ENUM(PlaceKind, Melee, Shooter, Anything);
// The numbers of these values, not their names, go into `UnitAttributes`, so a new order here
// changes the data of the maps.
VORLAN_ENUM(PlaceAttribute, None, Power, Technique, Speed, Intellect, Body);

/// Turns the plan of a battle map into its template, scenery, pictures and `MapInformation`; see docs/content.md. A plan has a
/// drawing's coordinates: pixels from the middle, y down.
class MapMaker {
 public:
  /// A flier is drawn 2.9 above its route, its bar and effect icons higher still; above this line they pass under the counters
  /// and buttons at the top of the battle.
  static constexpr float HighestFlight = 50;

  // The name is what follows the last slash of the address. Without a slash the whole address is
  // taken, since `npos + 1` wraps to 0.
  explicit MapMaker(Recipe& recipe) : plan_(recipe.Markup()), name_(recipe.Address().substr(recipe.Address().rfind('/') + 1)) {}

  FileSet Make() {
    static const std::map<std::string, void (MapMaker::*)(const Element&)> readers{
        {"point", &MapMaker::AddPoint}, {"route", &MapMaker::AddRoute}, {"place", &MapMaker::AddPlace},
        {"base", &MapMaker::AddBase},   {"prop", &MapMaker::AddProp},
    };
    for (const Element& element : plan_.children) {
      const auto reader = readers.find(element.tag);
      if (reader == readers.end()) element.where.Fail(fmt::format("a map has no <{}>", element.tag));
      (this->*reader->second)(element);
    }
    if (places_ == 0 || bases_ == 0) plan_.where.Fail("a map needs a <place> and a <base>");

    const std::string scenery = "Maps/Scenery/" + name_;
    // Built only after the loop, when `roads_` holds the stretches of all ground routes. The
    // scenery shows this alone; both thumbnails lay the marks over it.
    const std::string ground = fmt::format(R"(<include src="{}" roads="{}"/>)", plan_.Get("scenery"), roads_);
    // The quest picture starts at the same top edge as the map's thumbnail but is 500 high instead
    // of 750, so it shows y from -375 to 125 and leaves out the lowest third.
    return {
        {"Prefabs/Map/" + name_ + ".xml",
         fmt::format("<Include src=\"Maps/Parts/Map\" scenery=\"{}\">\n{}</Include>\n", scenery, parts_)},
        {scenery + ".art.xml", Drawing(R"(viewBox="-900 -510 1800 1020")", ground)},
        {"Sprites/Map/" + name_ + ".art.xml",
         Drawing(R"(viewBox="-667 -375 1334 750" width="640" height="360")", ground + marks_)},
        {"Sprites/02_UI/005_Quest/quest_" + name_ + ".art.xml",
         Drawing(R"(viewBox="-667 -375 1334 500" width="640" height="240")", ground + marks_)},
        {"DataAssets/MapInformation/" + name_ + ".json",
         fmt::format(R"({{"DefenseLineCount":{},"UnitAttributes":[{}]}})", bases_, fmt::join(attributes_, ","))},
    };
  }

 private:
  static std::string Drawing(std::string_view frame, std::string_view content) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", frame, content);
  }

  void AddPoint(const Element& point) {
    const auto label = point.Get("label");
    const auto at = point.Get<Vector2>("at");
    if (!points_.emplace(label, at).second) point.where.Fail(fmt::format("there is a point \"{}\" already", label));
    AddPart("points", "Point", at, fmt::format(R"(name="{0}" label="{0}")", label));
  }

  void AddRoute(const Element& route) {
    const int id = route.Get<int>("id");
    const auto kind = route.Get("kind", RouteKind::Normal);
    const auto labels = route.Get<std::vector<std::string>>("points");
    const int seam = route.Get("seam", 0);
    const bool isGround = !route.Get("air", false);
    if (!routes_.insert(id).second) route.where.Fail(fmt::format("there is a route {} already", id));
    // The seam is an index into the points. With four points a PingPong route takes 0 to 2, the
    // other kinds 0 to 3. A route without points fails here too, as even the default 0 is then out
    // of range, which keeps `labels[seam]` below valid.
    if (seam < 0 || seam >= std::ssize(labels) - (kind == RouteKind::PingPong ? 1 : 0))
      route.where.Fail("the seam is off the route");

    std::optional<Vector2> last;
    for (const std::string& label : labels) {
      const Vector2 at = Find(label, route);
      // Compares positions, not labels, so two points at one spot fail as well. The first point
      // passes because an empty `last` equals no position.
      if (at == last) route.where.Fail(fmt::format("the step to \"{}\" has no length", label));
      // As y grows downward, a smaller y is higher: 50 passes and 49 fails.
      if (!isGround && at.y < HighestFlight)
        route.where.Fail(
            fmt::format("a flier at \"{}\" would show its bar under the top bar: keep it at y {} or more", label, HighestFlight));
      if (isGround && last) Pave(*last, at);
      // Only points that a ground route names count as on the road, not one that merely lies along
      // a stretch.
      if (isGround) onRoad_.insert(label);
      last = at;
    }
    // A loop closes at its seam rather than at its first point: A, B, C, D with seam 1 also paves
    // D to B.
    if (isGround && kind == RouteKind::Loop) Pave(*last, Find(labels[seam], route));
    AddPart("routes", "Route", {},
            fmt::format(R"(name="Route{0}" number="{0}" labels="{1}" kind="{2}" seam="{3}" ground="{4}")", id,
                        fmt::join(labels, ", "), kind, seam, isGround));
  }

  /// Routes share stretches, which are drawn once so that their markings stay dashed.
  void Pave(Vector2 from, Vector2 to) {
    const auto stretch = [](Vector2 a, Vector2 b) { return fmt::format("M{} {}L{} {}", a.x, a.y, b.x, b.y); };
    // A stretch is known by its text in either direction: after "M0 0L100 0", neither that nor
    // "M100 0L0 0" is drawn again. Stretches that overlap only in part count as different.
    if (paved_.contains(stretch(to, from)) || !paved_.insert(stretch(from, to)).second) return;
    roads_ += stretch(from, to);
  }

  void AddPlace(const Element& place) {
    const auto label = place.Get("on");
    const Vector2 at = Find(label, place);
    const auto kind = place.Get<PlaceKind>("kind");
    const auto attribute = place.Get("attribute", PlaceAttribute::None);
    if (kind != PlaceKind::Shooter && !onRoad_.contains(label)) place.where.Fail("chargers need it to lie on a ground route");
    // The set lists an attribute once however many places share it, in ascending order, and None
    // is left out.
    if (attribute != PlaceAttribute::None) attributes_.insert(static_cast<int>(attribute));

    const auto name = place.Get("name", fmt::format("{}Position_{}", kind, label));
    AddPart("places", "Place", at,
            fmt::format(R"(name="{}" label="{}" kind="{}" attribute="{}" faceRight="{}" raised="{}")", name, label, kind,
                        attribute, !place.Get("faceLeft", false), kind == PlaceKind::Shooter));
    AddMark("_Art/Maps/PlaceMark.svg", at, fmt::format(R"(kind="{}" attribute="{}")", kind, attribute));
    ++places_;
  }

  void AddBase(const Element& base) {
    const auto label = base.Get("on");
    AddPart("bases", "Base", Find(label, base), fmt::format(R"(name="Base_{0}" label="{0}")", label));
    AddMark("_Art/Maps/BaseMark.svg", Find(label, base));
    ++bases_;
  }

  void AddProp(const Element& prop) {
    const auto art = prop.Get("art");
    for (const Vector2 at : prop.Get<std::vector<Vector2>>("at")) {
      AddPart("props", "Prop", at, fmt::format(R"(name="{0}" art="{0}")", art));
      AddMark("Maps/Props/" + art + ".svg", at);
    }
  }

  void AddPart(std::string_view slot, std::string_view part, Vector2 at, std::string_view attributes) {
    // The drawing's y points down and the world's up, hence the sign. z repeats y, so a part
    // further down the plan also gets a smaller z.
    const Vector2 world = Vector2{at.x, -at.y} / Engine::PixelsPerUnit;
    parts_ += fmt::format(R"(<Include slot="{0}" src="Maps/Parts/{1}" x="{2}" y="{3}" z="{3}" {4}/>)", slot, part, world.x,
                          world.y, attributes);
    parts_ += '\n';
  }

  void AddMark(std::string_view drawing, Vector2 at, std::string_view attributes = {}) {
    // Marks keep the plan's coordinates, since they go into an SVG, where y points down too. The
    // raw string needs its own delimiter because the text itself contains a parenthesis followed
    // by a quote.
    marks_ += fmt::format(R"x(<include src="{}" transform="translate({} {})" {}/>)x", drawing, at.x, at.y, attributes);
  }

  [[nodiscard]] Vector2 Find(const std::string& label, const Element& user) const {
    const auto point = points_.find(label);
    // Elements are read in order, so a point declared further down is not known yet.
    if (point == points_.end()) user.where.Fail(fmt::format("there is no point \"{}\" above", label));
    return point->second;
  }

  Element plan_;
  std::string name_;
  std::map<std::string, Vector2> points_;
  std::set<int> routes_;
  std::set<std::string> onRoad_;
  std::set<std::string> paved_;
  std::set<int> attributes_;
  int places_ = 0;
  int bases_ = 0;
  std::string roads_;  ///< As the data of an SVG path.
  std::string parts_;  ///< The template's children.
  std::string marks_;  ///< What the thumbnail shows on the scenery.
};

const Generator maps(".map.xml", [](Recipe& recipe) { return MapMaker(recipe).Make(); });

}  // namespace
}  // namespace Vorlan::Pack
