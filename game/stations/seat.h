// One seat of a table: the marker where a customer sits and whom it is kept for. A plain record
// owned by its TableTower (shared so that the customer holding it never sees it dangle).
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"

class Customer;

struct Seat {
  engine::Ref<Customer> customer;             // reserved for this customer, or none
  engine::Ref<engine::GameObject> seatTransform;  // marker: where to sit, which way to face
  bool full = false;            // reserved: a customer walks to it or sits on it
  bool customerSeated = false;  // the reserved customer has sat down
};
