// BoardEditor (see board_editor.h): the screen's widgets, made once, and their refresh after
// every edit.
#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/modal.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/world/tweens.h"
#include "game/config/properties.h"
#include "game/features/editor/board_editor.h"
#include "game/features/editor/player_boards.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/ui/safe_area.h"
#include "game/ui/widget_factory.h"

namespace {

using widgets::Colour;
using widgets::Place;

const glm::vec4 kPage = {1.0f, 0.97f, 0.9f, 1.0f};
const glm::vec4 kInk = {0.2f, 0.12f, 0.06f, 1.0f};
const glm::vec4 kFaultInk = {0.75f, 0.2f, 0.12f, 1.0f};
const glm::vec4 kGoodInk = {0.16f, 0.45f, 0.2f, 1.0f};
const glm::vec4 kBlue = {0.2f, 0.5f, 0.75f, 1.0f};
const glm::vec4 kGreen = {0.26f, 0.6f, 0.3f, 1.0f};
const glm::vec4 kRed = {0.85f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kGrey = {0.55f, 0.5f, 0.45f, 1.0f};
// Quiet words on the page (hints): soft, yet 5:1 against the cream page, as small text needs.
const glm::vec4 kQuietInk = {0.42f, 0.35f, 0.29f, 1.0f};
const glm::vec4 kGold = {0.96f, 0.72f, 0.13f, 1.0f};
const glm::vec4 kRow = {0.95f, 0.89f, 0.78f, 1.0f};

// Heights of the bands under the plan, from the bottom of the page (centre, height).
// Every control is at least 110 units (a fingertip on the narrowest phones) in both directions.
constexpr float kBottomBarY = 85, kBottomBarH = 130;
constexpr float kStatusY = 192, kStatusH = 76;
constexpr float kDishesY = 362, kDishesH = 256;  // two rows
constexpr float kItemsY = 556, kItemsH = 136;
constexpr float kTabsY = 690, kTabsH = 116;
// The bar right under the plan: the picked element's settings, or the board's guests and clock
// while nothing is picked (one band for both leaves the plan the most room).
constexpr float kPickedY = 821, kPickedH = 130;
constexpr float kFinger = BoardEditor::kFingertip;
constexpr float kDoorH = 40.0f;  // the band over the plan that says where the customers come in
constexpr float kPlanTop = 150;


// A band across the page, centred y above its bottom.
Place BottomBand(float y, float height, float inset = 30.0f) {
  return {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, y}, {-2 * inset, height}};
}

// Slot i of n equal slots across a band, filling it but for gap between slots.
Place SlotFill(size_t i, size_t n, float gap, float height) {
  const float w = 1.0f / static_cast<float>(std::max<size_t>(n, 1));
  return {{static_cast<float>(i) * w, 0.5f}, {static_cast<float>(i + 1) * w, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-gap, height}};
}

// Slot i of n equal slots across a band, width wide.
Place Slot(size_t i, size_t n, float width, float height) {
  const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(std::max<size_t>(n, 1));
  return Place::At({x, 0.5f}, {0, 0}, {width, height});
}

// The footprint of an element on the plan, world units.
glm::vec2 Footprint(const editor::DraftElement& e) {
  if (e.kind == editor::ElementKind::Obstacle) {
    glm::vec2 size{1.25f, 1.25f};
    if (e.obstacleTemplate == "Obstacles/Counter") size = {1.6f, 1.1f};
    if (e.obstacleTemplate == "Obstacles/Wall") size = {3.0f, 0.4f};
    const bool across = std::fmod(std::fabs(e.turn) + 45.0f, 180.0f) > 90.0f;
    return across ? glm::vec2(size.y, size.x) : size;
  }
  if (e.type == NodeType::Table) return {1.6f, 1.1f};
  return {1.15f, 1.15f};
}

}  // namespace

glm::vec2 BoardEditor::PlanPoint(glm::vec2 p) const {
  const glm::vec2 centre{(kViewMinX + kViewMaxX) / 2.0f, (kViewMinZ + kViewMaxZ) / 2.0f};
  return (p - centre) * unit_;
}

void BoardEditor::BuildScreen() {
  engine::RectTransform* safe = widgets::ScreenCanvas(scene(), "BoardEditorCanvas", 35);  // over the HUD and the map
  engine::GameObject* root = &safe->transform().parent()->gameObject();
  canvas_ = root;
  // An overlay: the board, its lesson and the HUD take no press while the editor is open.
  root->AddComponent<engine::Modal>();
  // Behind the safe area too: nothing of the board shows at a notch's sides.
  engine::Image* backdrop = widgets::Panel(*root, "Backdrop", Place::Fill(), {0.12f, 0.1f, 0.14f, 1.0f}, "", true);
  backdrop->transform().SetAsFirstSibling();
  engine::Image* page = widgets::Panel(safe->gameObject(), "Page", Place::Fill(), kPage, "", true);
  page_ = &page->gameObject();
  BuildTopBar(*page_);
  BuildPlan(*page_);
  BuildPickedBar(*page_);
  BuildPalette(*page_);
  BuildLevelRows(*page_);
  statusText_ = widgets::Label(*page_, "Status", BottomBand(kStatusY, kStatusH), "", 32, kInk, true);
  statusText_->wrap = true;
  BuildBottomBar(*page_);
  BuildBoardsPage(*page_);
  BuildTryBar();
  root->SetActive(false);
}

void BoardEditor::BuildTopBar(engine::GameObject& page) {
  widgets::Label(page, "Title", {{0, 1}, {1, 1}, {0, 0.5f}, {40, -75}, {-520, 110}}, "Board editor", 72, kInk, true,
                 engine::Alignment::MiddleLeft);
  const auto add = [&](const char* name, float x, const char* icon, glm::vec4 colour, void (BoardEditor::*op)()) {
    engine::Button* b = widgets::PushButton(page, name, Place::At({1, 1}, {x, -75}, {120, 120}), colour, icon, "", 0,
                                            [this, op] { (this->*op)(); });
    controls_[name] = &widgets::RectOf(b->gameObject());
    return b;
  };
  undoButton_ = add("Undo", -390, "undo", Colour(0xe3f2fd), &BoardEditor::Undo);
  redoButton_ = add("Redo", -250, "redo", Colour(0xe3f2fd), &BoardEditor::Redo);
  add("Close", -95, "cross", Colour(0xfde0dc), &BoardEditor::Close);
}

void BoardEditor::BuildPlan(engine::GameObject& page) {
  // The plan takes the room between the top bar and the picked-element bar, at the kitchen's
  // own proportions (LayoutPlan sizes it to the screen).
  const float bottom = kPickedY + kPickedH / 2.0f + 12.0f;
  planArea_ = widgets::Box(page, "PlanArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - kPlanTop) / 2.0f}, {-40, -(bottom + kPlanTop)}});
  engine::Image* floor = widgets::Panel(planArea_->gameObject(), "Plan", Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}),
                                        Colour(0xe9d3ae), "", true);
  plan_ = &widgets::RectOf(floor->gameObject());
  engine::GameObject& plan = floor->gameObject();
  // A line every world unit; the squares between are the half-unit grid the elements snap to.
  for (float x = kViewMinX + 0.5f; x < kViewMaxX; x += 1.0f) {
    const float f = (x - kViewMinX) / (kViewMaxX - kViewMinX);
    widgets::Panel(plan, "GridX", {{f, 0}, {f, 1}, {0.5f, 0.5f}, {0, 0}, {3, 0}}, Colour(0xd2b98e));
  }
  for (float z = kViewMinZ + 0.5f; z < kViewMaxZ; z += 1.0f) {
    const float f = (z - kViewMinZ) / (kViewMaxZ - kViewMinZ);
    widgets::Panel(plan, "GridZ", {{0, f}, {1, f}, {0.5f, 0.5f}, {0, 0}, {0, 3}}, Colour(0xd2b98e));
  }
  // Where the customers come in: the far side of the kitchen, a band over the plan's top edge
  // (LayoutPlan makes it as tall as a chip of the top row stands out, and the label above that).
  engine::Image* door = widgets::Panel(plan, "Door", {{0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, kDoorH}}, Colour(0xc9a878));
  door_ = &widgets::RectOf(door->gameObject());
  widgets::Label(door->gameObject(), "Label", widgets::Place::TopBand(0, kDoorH), "Customers come in this side", 28,
                 Colour(0x5d4037), true);
  selectionRing_ = widgets::Panel(plan, "Selection", Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}), kGold, "dot");
  markerLayer_ = widgets::Box(plan, "Markers", Place::Fill());
  dragShadow_ = widgets::Panel(plan, "DragShadow", Place::At({0.5f, 0.5f}, {0, 0}, {kUnit, kUnit}), {1, 1, 1, 0.35f}, "dot");
}

void BoardEditor::LayoutPlan() {
  if (!planArea_ || !plan_) return;
  const glm::vec2 area = planArea_->rect().size();
  laidOut_ = area;
  const float width = kViewMaxX - kViewMinX, height = kViewMaxZ - kViewMinZ;
  // A chip is a fingertip across even where a square is smaller: the chips of the edge squares
  // stand out of the plan by half the difference, and must stay in the area too (and under the
  // door's band on top), so the squares are sized for that.
  const float cells = std::min(area.x / width, (area.y - kDoorH) / height);
  const float withChips = std::min((area.x - kFinger) / (width - 1.0f), (area.y - kFinger - kDoorH) / (height - 1.0f));
  unit_ = std::clamp(std::min(cells, withChips), 30.0f, 160.0f);
  const float standsOut = std::max(0.0f, (kFinger - unit_) / 2.0f);
  plan_->sizeDelta = glm::vec2(width, height) * unit_;
  plan_->anchoredPosition = glm::vec2(0.0f, -kDoorH / 2.0f);
  if (door_) door_->sizeDelta = glm::vec2(0.0f, kDoorH + standsOut);
  if (dragShadow_) widgets::RectOf(dragShadow_->gameObject()).sizeDelta = glm::vec2(unit_);
}

void BoardEditor::BuildPickedBar(engine::GameObject& page) {
  engine::Image* bar = widgets::Panel(page, "Picked", BottomBand(kPickedY, kPickedH), kRow, "badge");
  engine::GameObject& row = bar->gameObject();
  pickedControls_ = &row;
  engine::GameObject& controls = *pickedControls_;
  // Laid out from the bar's right end, each control a fingertip wide at least, so that they keep
  // apart on the narrowest page (a tall phone's); the name takes what is left on the left.
  pickedName_ = widgets::Label(controls, "Name", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(14 - 740) / 2.0f, 0}, {-754, 0}}, "", 38,
                               kInk, true, engine::Alignment::MiddleLeft);
  pickedName_->shrinkToFit = true;
  const auto add = [&](engine::GameObject& parent, const char* name, Place place, glm::vec4 colour, const char* icon,
                       const char* text, std::function<void()> op) {
    engine::Button* b = widgets::PushButton(parent, name, place, colour, icon, text, 34, std::move(op));
    controls_[name] = &widgets::RectOf(b->gameObject());
    return b;
  };
  startControl_ = &add(controls, "StartOn", Place::At({1, 0.5f}, {-630, 0}, {200, kFinger}), kGrey, "", "Off",
                       [this] { ToggleStartActive(); })->gameObject();
  startText_ = startControl_->transform().Find("Label")->gameObject().GetComponent<engine::Text>();
  powerControls_ = &widgets::Box(controls, "Power", Place::At({1, 0.5f}, {-330, 0}, {380, kFinger}))->gameObject();
  add(*powerControls_, "Power-", Place::At({0, 0.5f}, {kFinger / 2, 0}, {kFinger, kFinger}), kBlue, "", "-", [this] { ChangePower(-1); });
  // The value keeps a gap to each button, as the level's steppers do.
  powerText_ = widgets::Label(*powerControls_, "Value", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kFinger - 24, 0}}, "1", 32,
                              kInk, true);
  powerText_->shrinkToFit = true;
  add(*powerControls_, "Power+", Place::At({1, 0.5f}, {-kFinger / 2, 0}, {kFinger, kFinger}), kBlue, "", "+", [this] { ChangePower(1); });
  turnControl_ = &add(controls, "Turn", Place::At({1, 0.5f}, {-330, 0}, {130, kFinger}), Colour(0xe8f5e9), "turn", "",
                      [this] { TurnObstacle(); })->gameObject();
  add(controls, "Delete", Place::At({1, 0.5f}, {-70, 0}, {120, kFinger}), Colour(0xeceff1), "trash", "",
      [this] { RemoveSelected(); });
}

void BoardEditor::BuildPalette(engine::GameObject& page) {
  engine::RectTransform* tabs = widgets::Box(page, "Tabs", BottomBand(kTabsY, kTabsH));
  for (size_t g = 0; g < palette_.size(); ++g) {
    engine::Button* b = widgets::PushButton(tabs->gameObject(), "Tab" + std::to_string(g),
                                            SlotFill(g, palette_.size(), 16, kFinger), kGrey, palette_[g].sprite, "", 0,
                                            [this, g] { ShowGroup(g); });
    tabs_.push_back(b->gameObject().GetComponent<engine::Image>());
    controls_["Tab" + std::to_string(g)] = &widgets::RectOf(b->gameObject());
  }
  itemRow_ = &widgets::RectOf(widgets::Panel(page, "Items", BottomBand(kItemsY, kItemsH), kRow, "badge")->gameObject());
}

void BoardEditor::BuildLevelRows(engine::GameObject& page) {
  engine::RectTransform* level = widgets::Box(page, "Level", BottomBand(kPickedY, kPickedH - 10));
  levelRow_ = &level->gameObject();
  engine::GameObject& row = level->gameObject();
  const auto stepper = [&](const char* name, float from, float to, const char* icon, engine::Ref<engine::Text>& value,
                           std::function<void(int)> change) {
    engine::RectTransform* box = widgets::Box(row, name, {{from, 0}, {to, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}});
    widgets::Panel(box->gameObject(), "Back", Place::Fill(), kRow, "badge");
    // Icon, minus, value, plus from the left: an icon says what the stepper sets (a word does not
    // fit beside two fingertip buttons on a tall phone), so the value keeps the room between the
    // buttons, with a gap on each side, for its longest setting ("300 s").
    constexpr float kIcon = 68, kGap = 10;
    widgets::Panel(box->gameObject(), "Icon", Place::At({0, 0.5f}, {kGap + kIcon / 2, 0}, {kIcon, kIcon}), glm::vec4(1.0f), icon);
    const std::string base = name;
    const float minusLeft = 2 * kGap + kIcon;
    engine::Button* minus = widgets::PushButton(box->gameObject(), base + "-", Place::At({0, 0.5f}, {minusLeft + kFinger / 2, 0}, {kFinger, kFinger}),
                                                kBlue, "", "-", 40, [change] { change(-1); });
    const float left = minusLeft + kFinger + kGap, right = kFinger + 8 + kGap;
    value = widgets::Label(box->gameObject(), "Value", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, 0}, {-(left + right), 0}},
                           "", 38, kInk, true);
    value->shrinkToFit = true;
    engine::Button* plus = widgets::PushButton(box->gameObject(), base + "+", Place::At({1.0f, 0.5f}, {-kFinger / 2 - 8, 0}, {kFinger, kFinger}),
                                               kBlue, "", "+", 40, [change] { change(1); });
    controls_[base + "-"] = &widgets::RectOf(minus->gameObject());
    controls_[base + "+"] = &widgets::RectOf(plus->gameObject());
  };
  stepper("Customers", 0.0f, 0.5f, "customer", customersText_, [this](int by) { ChangeCustomers(by); });
  stepper("Clock", 0.5f, 1.0f, "stopwatch", clockText_, [this](int by) { ChangeClock(by); });

  // The dishes in two rows, so that each is a fingertip wide even on a narrow phone.
  engine::RectTransform* dishes = widgets::Box(page, "Dishes", BottomBand(kDishesY, kDishesH, 20));
  const NodesScriptable* catalogue = Catalogue();
  const size_t n = catalogue ? catalogue->foods.size() : 0;
  const size_t perRow = (n + 1) / 2;
  for (size_t f = 0; f < n; ++f) {
    const std::string name = "Dish" + std::to_string(f);
    const size_t row = f / std::max<size_t>(perRow, 1), inRow = row == 0 ? perRow : n - perRow;
    const float x = (static_cast<float>(f % perRow) + 0.5f + static_cast<float>(perRow - inRow) / 2.0f) /
                    static_cast<float>(perRow);
    const float y = row == 0 ? 0.75f : 0.25f;
    const float width = std::min(kFinger + 16, 1000.0f / static_cast<float>(perRow));
    engine::RectTransform* slot =
        widgets::Box(dishes->gameObject(), name + "Slot", Place::At({x, y}, {0, 0}, {width, kDishesH / 2 - 4}));
    dishRings_.push_back(widgets::Panel(slot->gameObject(), "Ring", Place::Fill(2), kGreen, "dot"));
    const int food = static_cast<int>(f);
    engine::Button* b = widgets::PushButton(slot->gameObject(), name, Place::Fill(6), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f),
                                            [this, food] { CycleDish(food); });
    widgets::Panel(b->gameObject(), "Icon", Place::Fill(4), glm::vec4(1.0f), catalogue->foods[f].sprite.name);
    // A first order's place in the list: a small round badge on the slot's corner.
    engine::Image* badge = widgets::Panel(slot->gameObject(), "OrderBadge", Place::At({1, 1}, {-16, -16}, {46, 46}), kInk, "dot");
    dishOrder_.push_back(widgets::Label(badge->gameObject(), "Order", Place::Fill(), "", 28, glm::vec4(1.0f), true));
    controls_[name] = &widgets::RectOf(b->gameObject());
  }
}

void BoardEditor::BuildBottomBar(engine::GameObject& page) {
  engine::RectTransform* bar = widgets::Box(page, "Actions", BottomBand(kBottomBarY, kBottomBarH, 16));
  const struct {
    const char* name;
    const char* icon;
    const char* text;
    glm::vec4 colour;
    void (BoardEditor::*op)();
  } actions[] = {{"Try", "play", "Try it", kGreen, &BoardEditor::TryIt},
                 {"Prove", "check", "Prove it", kBlue, &BoardEditor::ProveIt},
                 {"Share", "link", "Share", Colour(0xf08a24), &BoardEditor::Share},
                 {"Boards", "book", "Boards", kGrey, &BoardEditor::ShowBoards}};
  for (size_t i = 0; i < std::size(actions); ++i) {
    const auto op = actions[i].op;
    engine::Button* b = widgets::PushButton(bar->gameObject(), actions[i].name, SlotFill(i, std::size(actions), 14, 120),
                                            actions[i].colour, actions[i].icon, actions[i].text, 40,
                                            [this, op] { (this->*op)(); });
    controls_[actions[i].name] = &widgets::RectOf(b->gameObject());
  }
}

void BoardEditor::BuildBoardsPage(engine::GameObject& page) {
  engine::Image* panel = widgets::Panel(page, "BoardsPage", Place::Fill(), kPage, "", true);
  boardsPage_ = &panel->gameObject();
  engine::GameObject& p = *boardsPage_;
  widgets::Label(p, "Title", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -85}, {0, 140}}, "Your boards", 84, kInk, true);
  widgets::Label(p, "Hint", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -200}, {-80, 100}},
                 "Boards you shared are kept here. Export saves the open one as a board file.", 34, kQuietInk)
      ->wrap = true;
  engine::Image* view = widgets::Panel(p, "List", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -30}, {-60, -620}},
                                       glm::vec4(1, 1, 1, 0), "", true);
  view->gameObject().AddComponent<engine::RectMask>();
  engine::RectTransform* content = widgets::Box(view->gameObject(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->content = content;
  boardsList_ = content;
  const auto add = [&](const char* name, float x, const char* icon, const char* text, glm::vec4 colour,
                       void (BoardEditor::*op)()) {
    engine::Button* b = widgets::PushButton(p, name, Place::At({x, 0}, {0, 110}, {300, 130}), colour, icon, text, 44,
                                            [this, op] { (this->*op)(); });
    controls_[name] = &widgets::RectOf(b->gameObject());
  };
  add("New", 0.18f, "pencil", "New", kGreen, &BoardEditor::NewBoard);
  add("Export", 0.5f, "arrow", "Export", kBlue, &BoardEditor::ExportFile);
  add("Back", 0.82f, "", "Back", kRed, &BoardEditor::HideBoards);
  panel->gameObject().SetActive(false);
  panel->gameObject().AddComponent<engine::Modal>()->armSeconds = kBoardsPageArmSeconds;
}

void BoardEditor::BuildTryBar() {
  engine::RectTransform* safe = widgets::ScreenCanvas(scene(), "BoardEditorTryBar", 34);
  engine::GameObject* root = &safe->transform().parent()->gameObject();
  tryBar_ = root;
  // Under Restart and Settings, clear of the hearts and the orders: the HUD's title already says
  // which board this is ("Your board").
  engine::Button* back = widgets::PushButton(safe->gameObject(), "TryBack", Place::At({1, 1}, {-165, -240}, {270, 96}),
                                             kRed, "pencil", "Edit", 42, [this] {
                                               ReturnToGame();
                                               EndTry();
                                               Open();
                                             });
  controls_["TryBack"] = &widgets::RectOf(back->gameObject());
  root->SetActive(false);
}

void BoardEditor::Say(const std::string& text, bool fault) {
  status_ = text;
  if (!statusText_) return;
  statusText_->text = text;
  statusText_->color = fault ? kFaultInk : kGoodInk;
}

void BoardEditor::RefreshAll() {
  if (!canvas_) return;
  LayoutPlan();
  RefreshMarkers();
  RefreshPicked();
  RefreshPalette();
  RefreshLevel();
  if (undoButton_) undoButton_->interactable = draft_.canUndo();
  if (redoButton_) redoButton_->interactable = draft_.canRedo();
  for (auto* b : {undoButton_.get(), redoButton_.get()})
    if (b)
      if (auto* image = b->gameObject().GetComponent<engine::Image>())
        image->color = b->interactable ? Colour(0xe3f2fd) : Colour(0xe3f2fd, 0.35f);
}

void BoardEditor::RefreshMarkers() {
  if (!markerLayer_) return;
  for (auto& [id, marker] : markers_)
    if (marker) engine::Destroy(&marker->gameObject());
  markers_.clear();
  const NodesScriptable* catalogue = Catalogue();
  if (!catalogue) return;
  for (const editor::DraftElement& e : draft_.elements()) {
    // Drawn at the station's size on the plan, but never smaller than a fingertip (a thin wall
    // keeps its shape: it is placed and turned from the picked bar).
    glm::vec2 size = Footprint(e) * unit_;
    if (e.kind == editor::ElementKind::Station || e.obstacleTemplate != "Obstacles/Wall") size = glm::max(size, glm::vec2(kFinger));
    const glm::vec2 at = e.id == dragging_ && dragMoved_ ? dragFrom_ : e.position;
    engine::RectTransform* box = widgets::Box(markerLayer_->gameObject(), "Marker " + e.name,
                                              Place::At({0.5f, 0.5f}, PlanPoint(at), size));
    engine::GameObject& m = box->gameObject();
    const bool obstacle = e.kind == editor::ElementKind::Obstacle;
    widgets::Panel(m, "Badge", Place::Fill(), editor::ElementTint(*catalogue, e), obstacle ? "" : "badge");
    const float icon = std::min(size.x, size.y) * (obstacle ? 0.9f : 0.8f);
    widgets::Panel(m, "Icon", Place::At({0.5f, 0.5f}, {0, 0}, {icon, icon}), glm::vec4(1.0f), editor::ElementSprite(*catalogue, e));
    if (!obstacle && e.type != NodeType::Table && e.startPower > 1) {
      engine::Image* power = widgets::Panel(m, "Power", Place::At({1, 0}, {-6, 6}, {44, 44}), kBlue, "dot");
      widgets::Label(power->gameObject(), "Value", Place::Fill(), std::to_string(e.startPower), 30, glm::vec4(1.0f), true);
    }
    if (!obstacle && e.startActive) widgets::Panel(m, "On", Place::At({0, 0}, {6, 6}, {40, 40}), glm::vec4(1.0f), "check");
    if (faults_.byElement.count(e.id)) widgets::Panel(m, "Fault", Place::At({1, 1}, {-4, -4}, {52, 52}), glm::vec4(1.0f), "alarm");
    markers_[e.id] = box;
    if (e.id == popped_) {
      // A new element pops in (real time: the game is paused under the editor).
      box->transform().SetLocalScale(glm::vec3(0.5f));
      engine::DOScale(box->transform(), 1.0f, 0.22f).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale();
      popped_ = 0;
    }
  }
  const editor::DraftElement* picked = draft_.Find(selected_);
  if (selectionRing_) {
    selectionRing_->gameObject().SetActive(picked != nullptr);
    if (picked) {
      auto& ring = widgets::RectOf(selectionRing_->gameObject());
      ring.anchoredPosition = PlanPoint(picked->id == dragging_ && dragMoved_ ? dragFrom_ : picked->position);
      const engine::RectTransform* chip = ChipRect(picked->id);
      ring.sizeDelta = (chip ? chip->sizeDelta : Footprint(*picked) * unit_) + glm::vec2(unit_ * 0.4f);
    }
  }
  if (dragShadow_) dragShadow_->gameObject().SetActive(false);
}

const engine::RectTransform* BoardEditor::ChipRect(int id) const {
  const auto it = markers_.find(id);
  return it == markers_.end() ? nullptr : it->second.get();
}

void BoardEditor::RefreshPicked() {
  const editor::DraftElement* e = draft_.Find(selected_);
  const NodesScriptable* catalogue = Catalogue();
  if (levelRow_) levelRow_->SetActive(e == nullptr);
  if (pickedControls_) pickedControls_->SetActive(e != nullptr);
  if (!e || !catalogue) return;
  const bool station = e->kind == editor::ElementKind::Station;
  if (pickedName_) pickedName_->text = e->name;
  if (startControl_) startControl_->SetActive(station);
  if (startText_) startText_->text = e->startActive ? "Starts on" : "Starts off";
  if (startControl_)
    if (auto* image = startControl_->GetComponent<engine::Image>()) image->color = e->startActive ? kGreen : kGrey;
  const Node* node = station ? catalogue->Get(e->type, e->productIndex) : nullptr;
  const bool powered = node && node->maxPower > 1;
  if (powerControls_) powerControls_->SetActive(powered);
  if (powerText_) powerText_->text = "Power " + std::to_string(e->startPower);
  if (turnControl_) turnControl_->SetActive(!station);
  if (faults_.byElement.count(e->id)) SayState();
}

void BoardEditor::ShowGroup(size_t group) {
  if (group >= palette_.size()) return;
  group_ = group;
  RefreshPalette();
}

void BoardEditor::RefreshPalette() {
  for (size_t g = 0; g < tabs_.size(); ++g)
    if (tabs_[g]) tabs_[g]->color = g == group_ ? kBlue : kGrey;
  if (!itemRow_ || group_ >= palette_.size()) return;
  for (auto& item : items_)
    if (item) engine::Destroy(&item->gameObject());
  items_.clear();
  for (auto it = controls_.begin(); it != controls_.end();) {
    if (it->first.rfind("Item", 0) == 0) it = controls_.erase(it);
    else ++it;
  }
  const auto& entries = palette_[group_].entries;
  const float width = std::min(kFinger + 20, 1000.0f / static_cast<float>(std::max<size_t>(entries.size(), 1)));
  for (size_t i = 0; i < entries.size(); ++i) {
    // The press and the release are the editor's own (a tap places, a drag to the plan places
    // there); the button gives the press its look and sound.
    engine::Button* b = widgets::PushButton(itemRow_->gameObject(), "Item" + std::to_string(i),
                                            Slot(i, entries.size(), width - 8, kItemsH - 16), entries[i].tint, nullptr);
    widgets::Panel(b->gameObject(), "Icon", Place::Fill(10), glm::vec4(1.0f), entries[i].sprite);
    items_.push_back(&widgets::RectOf(b->gameObject()));
    controls_["Item" + std::to_string(i)] = items_.back();
  }
}

void BoardEditor::RefreshLevel() {
  const editor::DraftLevel& level = draft_.level();
  if (customersText_) customersText_->text = std::to_string(level.customerCount);
  if (clockText_) clockText_->text = level.timeLimit > 0 ? std::to_string(static_cast<int>(level.timeLimit)) + " s" : "Off";
  for (size_t f = 0; f < dishRings_.size(); ++f) {
    const int food = static_cast<int>(f);
    const auto& forced = level.forcedOrderIndexes;
    const auto at = std::find(forced.begin(), forced.end(), food);
    const bool isForced = at != forced.end();
    const bool isPossible = std::count(level.possibleOrderIndexes.begin(), level.possibleOrderIndexes.end(), food) > 0;
    if (dishRings_[f]) {
      dishRings_[f]->gameObject().SetActive(isForced || isPossible);
      dishRings_[f]->color = isForced ? kGold : kGreen;
    }
    if (dishOrder_[f]) {
      dishOrder_[f]->text = isForced ? std::to_string(at - forced.begin() + 1) : "";
      dishOrder_[f]->transform().parent()->gameObject().SetActive(isForced);
    }
  }
}

void BoardEditor::ShowBoards() {
  if (!boardsPage_) return;
  boardsPage_->SetActive(true);
  RefreshBoardsList();
}

void BoardEditor::HideBoards() {
  if (boardsPage_) boardsPage_->SetActive(false);
}

void BoardEditor::RefreshBoardsList() {
  if (!boardsList_) return;
  for (engine::Transform* child : std::vector<engine::Transform*>(boardsList_->transform().children().begin(),
                                                                   boardsList_->transform().children().end()))
    engine::Destroy(&child->gameObject());
  for (auto it = controls_.begin(); it != controls_.end();) {
    if (it->first.rfind("Saved", 0) == 0) it = controls_.erase(it);
    else ++it;
  }
  editor::PlayerBoards boards(DataManager::store());
  std::string fault;
  const auto list = boards.List(fault);
  constexpr float kRowHeight = 150.0f;
  float y = 0.0f;
  if (!fault.empty() || list.empty()) {
    widgets::Label(boardsList_->gameObject(), "Empty", Place::TopBand(20, 200),
                   fault.empty() ? "No boards yet: share one and it is kept here" : fault, 44, kQuietInk, true)
        ->wrap = true;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Image* row = widgets::Panel(boardsList_->gameObject(), "Row", Place::TopBand(y, kRowHeight - 16), kRow, "badge");
    widgets::Label(row->gameObject(), "Name", {{0, 0}, {0.6f, 1}, {0.5f, 0.5f}, {30, 0}, {-30, 0}}, list[i].name, 46, kInk,
                   true, engine::Alignment::MiddleLeft);
    engine::Button* open = widgets::PushButton(row->gameObject(), "Open", Place::At({1, 0.5f}, {-260, 0}, {220, 104}),
                                               kGreen, "pencil", "Edit", 42, [this, i] { OpenSaved(i); });
    engine::Button* remove = widgets::PushButton(row->gameObject(), "Remove", Place::At({1, 0.5f}, {-70, 0}, {100, 100}),
                                                 Colour(0xeceff1), "trash", "", 0, [this, i] { RemoveSaved(i); });
    controls_["SavedOpen" + std::to_string(i)] = &widgets::RectOf(open->gameObject());
    controls_["SavedRemove" + std::to_string(i)] = &widgets::RectOf(remove->gameObject());
    y += kRowHeight;
  }
  boardsList_->sizeDelta.y = std::max(y, 200.0f);
}
