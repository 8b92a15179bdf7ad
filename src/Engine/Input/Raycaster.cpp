/*
 * Keeps one list of the living raycasters, which each joins when constructed and leaves when
 * destroyed, and merges their hits from the top down.
 */
#include "Engine/Input/Raycaster.h"

#include <algorithm>

namespace Vorlan::Engine {
namespace {

std::vector<Raycaster*> raycasters;

}  // namespace

Raycaster::Raycaster() { raycasters.push_back(this); }

Raycaster::~Raycaster() { std::erase(raycasters, this); }

std::vector<RaycastHit> Raycaster::CastAll(Vector2 screenPoint) {
  std::vector<std::pair<Rank, std::vector<RaycastHit>>> groups;
  // Backwards, so that the newest comes first and the stable sort keeps it there among equals:
  // sorting orders 1, 2, 2 in order of creation, otherwise alike, give the third, the second, the
  // first.
  for (std::size_t i = raycasters.size(); i-- > 0;) {
    std::vector<RaycastHit> hits;
    raycasters[i]->Cast(screenPoint, hits);
    if (!hits.empty()) groups.emplace_back(raycasters[i]->GetRank(), std::move(hits));
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  std::vector<RaycastHit> all;
  for (const auto& group : groups) all.insert(all.end(), group.second.begin(), group.second.end());
  return all;
}

RaycastHit Raycaster::CastTop(Vector2 screenPoint) {
  // In the order of `CastAll`'s groups: by rank, and of equals the newer first.
  std::vector<std::pair<Rank, Raycaster*>> ranked;
  for (std::size_t i = raycasters.size(); i-- > 0;) ranked.emplace_back(raycasters[i]->GetRank(), raycasters[i]);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RaycastHit> hits;
  for (const auto& [rank, raycaster] : ranked) {
    // `hits` is empty before every cast, as the first hit ends the loop, so its front is this
    // raycaster's topmost.
    raycaster->Cast(screenPoint, hits);
    if (!hits.empty()) return hits.front();
  }
  return {};
}

}  // namespace Vorlan::Engine
