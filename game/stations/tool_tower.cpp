// ToolTower: accepting products, counting batches, sending the next form, the progress display,
// the one-outgoing-line and one-kind-of-source rules and the error effect.
#include "game/stations/tool_tower.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/world/tweens.h"
#include "game/board/line.h"
#include "game/config/node.h"
#include "game/config/properties.h"
#include "game/stations/station_calls.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"
#include "game/workers/product.h"

// Collects products of one ingredient and turns each full batch into one product in the next form.
// An arriving product is checked against the forms this tool makes, sets the ingredient being
// worked on if that changed, and raises currentProcess; when the count equals productionSteps, a
// cook from the pool carries the result down the outgoing line. The same count drives the progress
// bar, the working animation and the product model, so code that changes it should call
// UpdateProcessFill afterwards.
void ToolTower::Set(NodeType _type, int _nodeIndex, bool startActive) {
  nodeType = _type;
  nodeIndex = _nodeIndex;
  SetNode();
  SwitchActive(startActive);
  // Replaces any animator set through the fields with the one on this object, or with null.
  animator = gameObject().GetComponent<engine::Animator>();
  if (productProcessHolder) productProcessHolder->SetActive(false);
}

void ToolTower::SwitchActive(bool isActive) { active = isActive; }

void ToolTower::SwitchConnect(bool isConnected, bool /*connectedOut*/) { Tower::SwitchConnect(isConnected, false); }

void ToolTower::Connected(Line* line, bool isOwner) {
  // Must come before the base call lists the new line, or that line would be deleted along with
  // the old ones.
  if (CheckClearAllLines(line, isOwner)) ClearAllLines(isOwner);
  Tower::Connected(line, isOwner);
}

// An outgoing line displaces any existing one. Incoming lines may share the station if their
// senders match in type and name: a second tomato station joins the first, while an onion station
// displaces it. Senders other than tools and ingredient stations displace nothing.
bool ToolTower::CheckClearAllLines(Line* newLine, bool isOwner) const {
  if (isOwner) return !linesOut.empty();
  if (linesIn.empty() || !newLine) return false;
  const Tower* sender = newLine->sendingTower.get();
  if (!sender || !sender->node) return false;
  const NodeType s = sender->node->type;
  if (s != NodeType::Tool && s != NodeType::Ingredient) return false;
  const Line* first = linesIn.front().get();
  const Tower* firstSender = first ? first->sendingTower.get() : nullptr;
  // A first line that is already gone displaces nothing; its entry is cleared with the rest.
  if (!firstSender || !firstSender->node) return true;
  if (firstSender->node->type != s) return true;
  return firstSender->node->name != sender->node->name;
}

void ToolTower::ReceiveCook(Cook* cook) {
  Tower::ReceiveCook(cook);
  if (cook && cook->product) ReceiveProductObject(cook->product.get());
}

void ToolTower::ReceiveProductObject(Product* _product) {
  if (!_product || !_product->node || !node) return;
  const Node& ingredient = *_product->node;
  const int f = _product->GetFormIndexForTool(node->name);
  // If form 2 is made by this tool and has enteringIndex 1, a product in form 1 is accepted and
  // one in form 0 is refused; the batch is then sent out in form 2.
  if (f == -1 || _product->formIndex != ingredient.productForms[static_cast<size_t>(f)].enteringIndex) {
    ErrorFX();
    return;
  }
  if (!active) SwitchActive(true);
  // For the same ingredient the form made by this tool stays the same, so the name alone tells
  // whether the set-up must be redone.
  if (!productObjectNode || productObjectNode->name != ingredient.name) SetProductObjectAndTransformation(_product);
  IncreaseProcess();
}

void ToolTower::SetProductObjectAndTransformation(Product* _productObject) {
  productObjectNode = _productObject->node;
  transformationIndex = _productObject->GetFormIndexForTool(node->name);
  if (useProductObject) {
    if (visualProductObject) engine::Destroy(visualProductObject.get());
    visualProductObject.reset();
    if (engine::GameObject* visual = _productObject->formObject.get()) {
      engine::GameObject* holder = productHolder ? productHolder.get() : &gameObject();
      visualProductObject = engine::CopyObject(*visual, holder);
    }
  }
  if (productImage && transformationIndex >= 0)
    productImage->sprite = productObjectNode->productForms[static_cast<size_t>(transformationIndex)].formSprite.name;
}

// With productionSteps 3 the count runs 1, 2, 3 and sends at 3. It then rests at 3, which shows
// the station as idle, until the next product restarts it at 0 and raises it to 1. Without an
// outgoing line the finished batch is lost. productionSteps must be at least 1 for anything to be
// sent.
void ToolTower::IncreaseProcess() {
  const int steps = node->productionSteps;
  if (currentProcess >= steps) {
    currentProcess = 0;
    UpdateProcessFill();
  }
  ++currentProcess;
  UpdateProcessFill();
  if (currentProcess == steps) {
    if (linesOut.empty())
      ErrorFX();
    else
      SendCookWithProduct();
  }
}

void ToolTower::UpdateProcessFill() {
  const int steps = node ? node->productionSteps : 0;
  const bool working = currentProcess < steps;
  if (engine::Image* fill = processFill.get()) {
    engine::DOComplete(fill);
    const float target = steps > 0 ? static_cast<float>(currentProcess) / static_cast<float>(steps) : 0.0f;
    engine::Ref<ToolTower> self(this);
    engine::DOValue(fill, fill->fillAmount(), target, kFillSeconds, [fill](float v) { fill->SetFillAmount(v); })
        .OnComplete([self] {
          ToolTower* me = self.get();
          if (!me || !me->node) return;
          if (me->productProcessHolder) me->productProcessHolder->SetActive(me->currentProcess < me->node->productionSteps);
        });
  } else if (productProcessHolder) {
    productProcessHolder->SetActive(working);
  }
  if (animator) animator->SetBool("Animate", working);
  if (useProductObject && visualProductObject) visualProductObject->SetActive(working);
}

void ToolTower::SendCookWithProduct() {
  CookPool* pool = CookPool::Instance.get();
  const Properties* tuning = station_calls::Tuning();
  if (!pool || !tuning || !productObjectNode) return;
  // Iterates over a copy, so a change to linesOut while cooks are being set up cannot break the
  // loop.
  std::vector<engine::Ref<Line>> lines = linesOut;
  for (const engine::Ref<Line>& line : lines) {
    if (!line) continue;
    // The cook is fetched before the product is made, so an empty pool leaves no product without a
    // carrier.
    Cook* cook = pool->GetCook();
    if (!cook) continue;
    Product* product = station_calls::MakeProduct(scene(), productObjectNode, transformationIndex, "ToolTower");
    cook->Init(cookIndex < 0 ? 0 : cookIndex, line.get(), product);
  }
}

void ToolTower::ErrorFX() {
  const Properties* tuning = station_calls::Tuning();
  if (!tuning) return;
  // With a limit of 3 the hint shows at level indices 0, 1 and 2. The function is tested as well
  // because calling an empty std::function throws.
  if (station_calls::PlayerLevelIndex() < tuning->showCookBookHintUntilLevel && station_calls::bounceCookBook)
    station_calls::bounceCookBook();
  const glm::vec3 at = productHolder ? productHolder->transform().position() : transform().position();
  station_calls::SpawnEffect(scene(), tuning->fx_IngredientDestroy.name, at);
}

// Drops a partly collected batch without sending anything.
void ToolTower::ResetProcessFill() {
  currentProcess = 0;
  UpdateProcessFill();
}

// Writes no text; amount only helps decide whether the display shows. Here a count above zero
// means working, whereas UpdateProcessFill treats a full count as idle.
void ToolTower::SetCapacityText(int amount) {
  if (productProcessHolder) productProcessHolder->SetActive(amount > 0 || currentProcess > 0);
  if (animator) animator->SetBool("Animate", currentProcess > 0);
  if (useProductObject && visualProductObject) visualProductObject->SetActive(currentProcess > 0);
}
