// The few things the producing stations and cooks reach outside their own folders, gathered in
// one place: the catalogue, the player's level, the cookbook hint on the HUD and one-shot effect
// templates. Each is safe to call without a game controller or a HUD (tests, a bare board).
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

struct Node;
struct NodesScriptable;
struct Properties;
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class Product;
struct Node;

namespace station_calls {

// The global tuning, or null when none is loaded (reported by the caller where it matters).
const Properties* Tuning();
// The catalogue of station kinds and dishes, or null when no tuning is loaded.
const NodesScriptable* Catalogue();
// The cook kind at index in the catalogue, or null (reported) when outside the list.
const Node* CookKind(int index);
// The saved level index of the player; 0 without a game controller.
int PlayerLevelIndex();
// Bounces the HUD's cookbook button. Tests may replace it to watch the calls.
extern std::function<void()> bounceCookBook;
// Creates the effect template `name` at a world position, unrotated, at the scene root.
// An empty name does nothing; a missing template is reported by the template library.
engine::GameObject* SpawnEffect(engine::Scene& scene, const std::string& name, const glm::vec3& position);
// A new product of the ingredient kind in form formIndex, from Properties::productPrefab; null
// (reported, naming who) when the template makes no Product.
Product* MakeProduct(engine::Scene& scene, const Node* kind, int formIndex, const std::string& who);

}  // namespace station_calls
