// BoardSpec: what a board is made of, as plain data and nothing else: its stations (kind,
// catalogue record, place, how they start), tables, obstacles and the level's settings. Every
// board that is not a shipped file (a link's, the editor's, the daily kitchen's, a generated one)
// is a BoardSpec first, and becomes a board template only here, on a base board of our own that
// gives the camera, floor and holders. Relies on game_config (station kinds) and nlohmann-json.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "game/config/node_type.h"

namespace model {

// What stands on a board square: a station of a kind (tables are stations of kind Table), or an obstacle.
enum class ElementKind { Station, Obstacle };

// The obstacles a board can place, by template name: the only templates an obstacle can name.
inline constexpr std::string_view kObstacleTemplates[] = {"Obstacles/Counter", "Obstacles/Crate", "Obstacles/Wall"};
[[nodiscard]] bool IsObstacleTemplate(std::string_view name);

struct BoardElement {
  int id = 0;                            // stable while its board lives (the editor's undo keeps it)
  ElementKind kind = ElementKind::Station;
  std::string name;                      // object name on the board, unique in it
  NodeType type = NodeType::Cook;        // stations: the catalogue list
  int productIndex = 0;                  // stations: the record in it
  bool startActive = false;              // stations: switched on at the start
  int startPower = 1;                    // stations: power at the start
  std::string obstacleTemplate;          // obstacles: one of kObstacleTemplates
  float turn = 0.0f;                     // obstacles: degrees about the vertical axis
  glm::vec2 position{0.0f};              // board x and z
  bool operator==(const BoardElement&) const = default;
};

// The settings of the board's Level component. A field added here needs its default to be what a
// board without it plays as, and its reading and writing in board_spec.cpp (FromTemplate,
// ToTemplate, ReadLinkedBoard, CanonicalForm).
// From the atCustomer-th customer on (0-based), dishes are drawn from possibleOrderIndexes.
struct OrderWaveSpec {
  int atCustomer = 0;
  std::vector<int> possibleOrderIndexes;
  bool operator==(const OrderWaveSpec&) const = default;
};

struct LevelSettings {
  int customerCount = 3;
  std::vector<int> forcedOrderIndexes;    // dishes the first customers ask for, in order
  std::vector<int> possibleOrderIndexes;  // dishes the others draw from
  float timeLimit = 0.0f;                 // seconds on the clock; 0: none
  float patienceScale = 1.0f;             // customers wait this many times their dish's waitTime
  std::vector<int> fixedOrders;           // one dish per customer in spawn order; none: drawn
  float prepTime = 0.0f;                  // seconds before the first guest walks in
  std::vector<OrderWaveSpec> orderWaves;  // the dishes drawn from change at these customers
  int linePar = 0;                        // the third star's most lines connected; 0: no par
  std::string idea;                       // the decision the board asks for ("shared-tool"); "": none
  bool operator==(const LevelSettings&) const = default;
};

// The shipped board whose camera, floor, queue and holders every board built from a BoardSpec takes.
inline constexpr const char* kBaseBoard = "_Levels/Day2_1";

// The version of the game's rules a proof of a board holds for: raised with any change of play
// that can turn a won board into a lost one (a proof mark made under other rules is not trusted).
inline constexpr int kRulesVersion = 1;

// Bounds of a board that is not a shipped file (the editor's, and so a link's).
inline constexpr size_t kMaxElements = 40;                      // stations, tables and obstacles together
inline constexpr int kMinCustomers = 1, kMaxCustomers = 50;
inline constexpr size_t kMaxDishList = 64;                     // entries of each dish list
inline constexpr size_t kMaxNameChars = 40;                    // an element's name, a board's idea
inline constexpr size_t kMaxOrderWaves = 16;
// The kitchen floor (board x and z): every element stands on it.
inline constexpr glm::vec2 kKitchenMin{-8.0f, -8.0f}, kKitchenMax{8.0f, 11.0f};

struct BoardSpec {
  std::vector<BoardElement> elements;  // ids 1, 2, ... as read
  LevelSettings level;
  bool operator==(const BoardSpec&) const = default;

  // The elements and settings of a board template, as far as they can be read (anything else of
  // it is the base's business). Kept lenient for the editor: what cannot be read is left out.
  static BoardSpec FromTemplate(const nlohmann::json& board);

  // The board named name as a template: base (a board template) with its stations, tables,
  // obstacles and level settings replaced by these, and its lesson left out (a lesson names the
  // base's own stations).
  [[nodiscard]] nlohmann::json ToTemplate(const nlohmann::json& base, const std::string& name) const;
};

// A name for a new or renamed element among elements: wanted cleaned of the separators of field
// paths ('/', '.', '@') and cut to kMaxNameChars, then " 2", " 3", ... while another element than
// exceptId has it.
[[nodiscard]] std::string UniqueName(const std::vector<BoardElement>& elements, const std::string& wanted, int exceptId);
// "Cook 1", "Crate 1", ...: the kind's name with the first number no element has.
[[nodiscard]] std::string FirstFreeName(const std::vector<BoardElement>& elements, const BoardElement& element);

// A board template from outside (a link) read strictly: only what a board is made of may be in
// it (see ReadLinkedBoard in board_spec.cpp for the accepted shape), each element within the
// bounds above. On anything else: nothing, and fault says what (one clause, no full stop).
// The catalogue ranges and powers are the board check's, once the board is built.
std::optional<BoardSpec> ReadLinkedBoard(const nlohmann::json& board, std::string& fault);

// The board's canonical text: every element and setting that changes play, in a fixed order and
// format, with ids and names left out. Equal for two boards that play the same.
[[nodiscard]] std::string CanonicalForm(const BoardSpec& spec);
// A 64-bit hash (FNV-1a) of the canonical form, as 16 hex digits.
[[nodiscard]] std::string BoardHash(const BoardSpec& spec);

}  // namespace model
