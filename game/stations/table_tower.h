// TableTower: the station of kind Table. Holds a row of seats built from the markers under
// seatPositionsHolder; the level reserves seats for queued customers, and a waiter hands the table
// a dish, which goes to the first seated customer who ordered it. No line ever touches a table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "game/stations/seat.h"
#include "game/stations/tower.h"

class Customer;

class TableTower : public Tower {
 public:
  BRIGADE_COMPONENT(TableTower)

  engine::Ref<engine::GameObject> waiterServePosition;  // where a waiter stands to serve
  std::string servedEffect;  // template of the puff over a guest as its dish lands (none: no puff)
  engine::Ref<engine::GameObject> seatPositionsHolder;  // its direct children are the seat markers
  std::vector<std::shared_ptr<Seat>> seats;             // one per marker, in child order
  int receiveCounter = 0;                               // dishes received, served or lost

  // Base set-up, then SetSeats().
  void Set(NodeType _type, int _nodeIndex, bool startActive = false) override;
  // One free seat per direct child of seatPositionsHolder, in child order.
  void SetSeats();
  // The base behaviour, with connectedOut always false.
  void SwitchConnect(bool isConnected, bool connectedOut) override;
  void SwitchActive(bool isActive) override;
  // A waiter brings a dish: switch on, count it, serve the first seated customer who ordered it.
  void ReceiveFood(const FoodData* _foodData) override;
  void CheckSeatsForFood(const FoodData* _foodData);
  // Frees seat index and reports its customer served to the level.
  void SeatServed(int index, const FoodData* _foodData);
  // Frees the seat of a customer who leaves unserved.
  void SeatLeft(Seat* emptySeat);
  // Reserves the first free seat for customer; none when every seat is full.
  std::shared_ptr<Seat> AddCustomerToAnEmptySeat(Customer* customer);
  // Marks the first seat reserved for customer as sat on.
  void CustomerSeated(Customer* customer);
  // Whether some seat is free.
  [[nodiscard]] bool HasFreeSeat() const;

  void VisitFields(engine::FieldVisitor& v) override;
};
