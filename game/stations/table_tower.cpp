// TableTower: seats, reservations and serving a delivered dish.
#include "game/stations/table_tower.h"

#include "engine/core/log.h"
#include "game/board/level.h"
#include "game/flow/catalogue_lookup.h"
#include "game/service/customer.h"
#include "game/flow/accessibility_settings.h"
#include "game/stations/station_calls.h"

// Takes each seat from free to reserved to sat on and back, using the seat's full and
// customerSeated flags. AddCustomerToAnEmptySeat reserves, CustomerSeated records the arrival, and
// SeatServed or SeatLeft frees the seat again. A dish comes in through ReceiveFood, is matched in
// CheckSeatsForFood and ends in SeatServed, which tells the level. The seats exist only after Set
// has run SetSeats.
void TableTower::VisitFields(engine::FieldVisitor& v) {
  Tower::VisitFields(v);
  BRIGADE_FIELD(v, waiterServePosition);
  BRIGADE_FIELD(v, servedEffect);
  BRIGADE_FIELD(v, seatPositionsHolder);
  BRIGADE_FIELD(v, receiveCounter);
}

void TableTower::Set(NodeType _type, int _nodeIndex, bool startActive) {
  nodeType = _type;
  nodeIndex = _nodeIndex;
  SetNode();
  SwitchActive(startActive);
  SetSeats();
}

void TableTower::SetSeats() {
  if (!seatPositionsHolder) return;
  for (engine::Transform* marker : seatPositionsHolder->transform().children()) {
    auto seat = std::make_shared<Seat>();
    seat->seatTransform = &marker->gameObject();
    seats.push_back(std::move(seat));
  }
}

void TableTower::SwitchConnect(bool isConnected, bool /*connectedOut*/) { Tower::SwitchConnect(isConnected, false); }

void TableTower::SwitchActive(bool isActive) { active = isActive; }

void TableTower::ReceiveFood(const FoodData* _foodData) {
  if (!active) SwitchActive(true);
  ++receiveCounter;
  CheckSeatsForFood(_foodData);
}

// Customers store their order as a catalogue index, so the dish is turned into one before
// comparing. Seats are tried in marker order: if seat 0 is free, seat 1 is reserved by someone
// still walking and seats 2 and 3 both wait for this dish, seat 2 gets it. With no match the dish
// has no further effect.
void TableTower::CheckSeatsForFood(const FoodData* _foodData) {
  const int dish = catalogue::DishIndexOf(_foodData);
  for (size_t i = 0; i < seats.size(); ++i) {
    const Seat& seat = *seats[i];
    Customer* customer = seat.customer.get();
    if (seat.full && seat.customerSeated && customer && customer->foodIndex == dish) {
      SeatServed(static_cast<int>(i), _foodData);
      return;
    }
  }
}

void TableTower::SeatServed(int index, const FoodData* _foodData) {
  if (index < 0 || index >= static_cast<int>(seats.size())) {
    engine::log::Warning("table: SeatServed index " + std::to_string(index) + " is outside the seats");
    return;
  }
  Seat& seat = *seats[static_cast<size_t>(index)];
  seat.full = false;
  seat.customerSeated = false;
  // The customer is read out before the seat lets go of it, because the effect and the level still
  // need it. The seat is fully cleared before CustomerServed runs, so whatever the level does
  // there already finds it free.
  Customer* customer = seat.customer.get();
  seat.customer = nullptr;
  // Looks only: a puff over the guest as the dish lands.
  if (customer && !ReducedMotion()) station_calls::SpawnEffect(scene(), servedEffect, customer->transform().position());
  if (Level* level = Level::current.get()) level->CustomerServed(customer, _foodData);
}

void TableTower::SeatLeft(Seat* emptySeat) {
  if (!emptySeat) return;
  emptySeat->customer = nullptr;
  emptySeat->full = false;
  emptySeat->customerSeated = false;
}

std::shared_ptr<Seat> TableTower::AddCustomerToAnEmptySeat(Customer* customer) {
  for (const auto& seat : seats) {
    if (!seat->full) {
      seat->customer = customer;
      // Only full is set here. customerSeated stays false until CustomerSeated is called, and
      // until then CheckSeatsForFood passes this seat over.
      seat->full = true;
      return seat;
    }
  }
  return nullptr;
}

// A customer without a reservation at this table matches no seat, and nothing changes.
void TableTower::CustomerSeated(Customer* customer) {
  for (const auto& seat : seats) {
    if (seat->customer == customer) {
      seat->customerSeated = true;
      return;
    }
  }
}

bool TableTower::HasFreeSeat() const {
  for (const auto& seat : seats)
    if (!seat->full) return true;
  return false;
}
