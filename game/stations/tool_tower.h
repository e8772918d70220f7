// The tool station: counts productionSteps accepted products and then sends one product in the
// next form down its one outgoing line. A product is accepted when its ingredient has a form made
// by this tool and it is in that form's entering form; anything else is thrown away with an error
// effect (and a cookbook hint on early levels). Incoming lines come from one kind of source.
// Relies on Tower, the CookPool, Product, the engine's widgets, tweens and particle templates.
#pragma once

#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "game/stations/tower.h"


class ToolTower : public Tower {
 public:
  BRIGADE_COMPONENT(ToolTower)

  static constexpr float kFillSeconds = 0.15f;  // progress bar step animation

  engine::Ref<engine::Animator> animator;        // "Animate" plays the working animation
  engine::Ref<engine::GameObject> productHolder; // product model and error effect appear here
  bool useProductObject = false;                 // show a model of the product being worked on
  engine::Ref<engine::GameObject> visualProductObject;
  const Node* productObjectNode = nullptr;       // the ingredient being worked on
  int transformationIndex = 0;                   // form of that ingredient this station makes
  int currentProcess = 0;                        // accepted products toward the next output
  engine::Ref<engine::GameObject> productProcessHolder;  // the progress display
  engine::Ref<engine::Image> productImage;       // icon of the form being made
  engine::Ref<engine::Image> processFill;        // the progress bar

  void Set(NodeType _type, int _nodeIndex, bool startActive = false) override;
  // Deletes the lines a new one displaces, then lists it.
  void Connected(Line* line, bool isOwner) override;
  void SwitchConnect(bool isConnected, bool connectedOut) override;
  void SwitchActive(bool isActive) override;
  void ReceiveCook(Cook* cook) override;
  void ReceiveProductObject(Product* _product) override;
  void SendCookWithProduct() override;

  // Whether attaching newLine must first delete every line on its side.
  [[nodiscard]] bool CheckClearAllLines(Line* newLine, bool isOwner) const;
  void SetProductObjectAndTransformation(Product* _productObject);
  void IncreaseProcess();
  void UpdateProcessFill();
  void ErrorFX();
  void Spawn() { SendCookWithProduct(); }
  void ResetProcessFill();
  void SetCapacityText(int amount);

  void VisitFields(engine::FieldVisitor& v) override {
    Tower::VisitFields(v);
    BRIGADE_FIELD(v, animator);
    BRIGADE_FIELD(v, productHolder);
    BRIGADE_FIELD(v, useProductObject);
    BRIGADE_FIELD(v, visualProductObject);
    BRIGADE_FIELD(v, transformationIndex);
    BRIGADE_FIELD(v, currentProcess);
    BRIGADE_FIELD(v, productProcessHolder);
    BRIGADE_FIELD(v, productImage);
    BRIGADE_FIELD(v, processFill);
  }
};
