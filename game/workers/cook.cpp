// Cook: a trip along a line, arrival at the receiving node and the reset for the pool.
#include "game/workers/cook.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/world/spline_components.h"
#include "game/board/line.h"
#include "game/config/node.h"
#include "game/stations/station_calls.h"
#include "game/stations/tower.h"
#include "game/workers/cook_pool.h"
#include "game/workers/product.h"

// Carries a pooled cook through one trip. Init ties it to a line, a kind and perhaps a product,
// and sets its follower on the line's spline. Touching the receiving station's node completes the
// trip: the tower receives the cook, which then goes back to the pool or, without one, is reset
// and switched off here.
void Cook::Init(int _nodeIndex, Line* _line, Product* _product) {
  nodeIndex = _nodeIndex;
  if (const Node* kind = station_calls::CookKind(_nodeIndex)) node = kind;
  if (plateMesh) plateMesh->SetActive(false);
  // Must follow the hiding of the plate above, because CarryProduct shows it again.
  if (_product) CarryProduct(_product);
  connectedLine = _line;
  if (_line) transform().SetParent(&_line->transform(), true);
  follower = gameObject().GetComponent<engine::SplineFollower>();
  if (!follower) {
    engine::log::Warning("Cook '" + gameObject().name + "' has no SplineFollower; it cannot travel");
    return;
  }
  if (node) follower->followSpeed = node->speed;
  follower->SetSpline(_line ? _line->splineComputer.get() : nullptr);
}

void Cook::CarryProduct(Product* productObject) {
  product = productObject;
  if (!productObject) return;
  engine::Transform& t = productObject->transform();
  t.SetParent(productHolder ? &productHolder->transform() : &transform(), false);
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalEulerAngles(glm::vec3(0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
  if (plateMesh) plateMesh->SetActive(true);
}

void Cook::OnTriggerEnter(engine::Component& otherCollider) {
  Line* line = connectedLine.get();
  if (!line) return;
  Tower* receiver = line->receivingTower.get();
  if (!receiver) return;
  // Only the receiving station's node counts; the path may cross other nodes on its way.
  if (receiver->transform().parent() != &otherCollider.transform()) return;
  FollowCompleted();
}

void Cook::FollowCompleted() {
  Line* line = connectedLine.get();
  if (line) {
    // Comes before the return to the pool, since ResetForPool destroys the product still carried
    // and forgets the line.
    if (Tower* receiver = line->receivingTower.get()) receiver->ReceiveCook(this);
  }
  ReturnToPool();
}

void Cook::ReturnToPool() {
  if (CookPool* pool = CookPool::Instance.get()) {
    pool->ReturnCook(*this);
  } else {
    // No pool (the game scene is going): the cook cannot be reused.
    ResetForPool();
    gameObject().SetActive(false);
  }
}

void Cook::ResetForPool() {
  // A product still referenced here ends with the trip; a receiver that keeps it must have cleared
  // the cook's reference.
  if (Product* carried = product.get()) engine::Destroy(&carried->gameObject());
  product.reset();
  connectedLine.reset();
  if (auto* f = follower.get()) {
    f->Clear();
    f->Restart(0.0f);
  }
}
