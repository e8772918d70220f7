// A cook: the worker that runs along a line from its sending station to its receiving station,
// maybe carrying a product, and hands itself to the receiver when its trigger meets the
// receiving node's collider. Cooks belong to the CookPool and are reused trip after trip.
// Relies on Line (its spline and stations), Tower (ReceiveCook) and the scene's spline follower.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/world/spline_components.h"

struct Node;
class Line;
class Product;

class Cook : public engine::Component {
 public:
  BRIGADE_COMPONENT(Cook)

  const Node* node = nullptr;                    // the cook kind: cooks[nodeIndex] of the catalogue
  int nodeIndex = 0;                             // index of the kind in the catalogue's cooks
  engine::Ref<Line> connectedLine;               // the line being travelled
  engine::Ref<engine::SplineFollower> follower;            // moves the cook along the line; found at each Init
  engine::Ref<engine::GameObject> productHolder; // attachment point of a carried product
  engine::Ref<Product> product;                  // the carried product, if any (owned by this cook)
  engine::Ref<engine::GameObject> plateMesh;     // tray shown while a product is carried

  // Prepares a cook fresh from the pool for a trip along _line, carrying _product if given.
  // A kind index outside the catalogue is reported; the cook then keeps the speed it had.
  void Init(int _nodeIndex, Line* _line, Product* _product = nullptr);
  // Puts productObject on the tray and shows the tray; the cook now owns the product.
  void CarryProduct(Product* productObject);
  // Nothing: a hook the follower's start notification may call.
  void FollowStarted() {}
  // Hands this cook to the line's receiving station, then goes back to the pool.
  void FollowCompleted();
  // CookPool::Instance->ReturnCook(*this).
  void ReturnToPool();
  // Destroys a carried product, clears the path and puts the follower back at its start.
  void ResetForPool();

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, nodeIndex);
    BRIGADE_FIELD(v, productHolder);
    BRIGADE_FIELD(v, plateMesh);
  }

 protected:
  // Arrival: the receiving node's collider met our trigger volume.
  void OnTriggerEnter(engine::Component& otherCollider) override;
};
