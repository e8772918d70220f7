// A grid of equal cells filled row by row from the upper-left corner: a free number of columns
// (as many as fit), or a fixed number of columns or of rows.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridConstraint> {
  static std::vector<std::string_view> names() { return {"Flexible", "FixedColumnCount", "FixedRowCount"}; }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.0f};  // canvas units
  glm::vec2 spacing{0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  // columns or rows for the fixed constraints (>= 1)

  [[nodiscard]] std::string_view TypeName() const override { return "GridLayoutGroup"; }
  void VisitFields(FieldVisitor& v) override;
  void ApplyLayout() override;

  // Columns used for a number of children (at least 1).
  [[nodiscard]] int ColumnsFor(int childCount) const;

 protected:
  void AddSettings(LayoutSignature& s) const override;
};

}  // namespace engine
