// Rows, columns and grids put their active children where expected.
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;
using engine::Alignment;
using engine::Rect;
using engine::RectTransform;

namespace {

// Lays out children under row, column and grid groups and compares their screen rectangles with
// worked-out values. Each case builds a new canvas and panel, sets up the group, adds children and
// triggers the layout before measuring. Rows and columns are laid out by a scene step, grids by a
// direct call. The scene is cleared after each case, which ends the life of the pointers the
// helpers returned. Screen y grows upward, so later rows have smaller y.
class LayoutGroups : public UiTest {
 protected:
  // A group's rectangle of the given size centred on the 1080 x 1920 screen.
  RectTransform* MakePanel(glm::vec2 size) {
    return MakeRect(&MakeCanvas()->gameObject(), {{.5f, .5f}, {0, 0}, size});
  }
  // Children start stacked at the panel's centre, so any spread comes from the group. The result
  // keeps creation order even if siblings are reordered later.
  std::vector<RectTransform*> MakeChildren(RectTransform* panel, const std::vector<glm::vec2>& sizes) {
    std::vector<RectTransform*> out;
    for (glm::vec2 s : sizes) out.push_back(MakeRect(&panel->gameObject(), {{.5f, .5f}, {0, 0}, s}));
    return out;
  }
};

struct RowCase {
  const char* name;
  bool vertical;
  glm::vec2 panelSize;
  // Given as left, right, top, bottom: {0, 20, 0, 30} puts the lower-right column's right edge at
  // 640 - 20 and its lowest child at 660 + 30.
  engine::RectOffset padding;
  float spacing;
  // Places the whole run in the padded space. Three 100-wide children with two gaps of 20 take 340
  // of 580, so centring starts them at 250 + 120 = 370.
  Alignment alignment;
  // control resizes children to their slots: (580 - 40) / 3 = 180 wide and 90 high. expand without
  // control widens only the slots: two 300-wide slots each centre a 100-wide child, at 340 and
  // 640.
  bool control, expand;  // on both axes
  std::vector<glm::vec2> childSizes;
  std::vector<Rect> expected;  // screen rectangles
};

TEST_F(LayoutGroups, RowsAndColumnsPlaceTheirChildren) {
  // Panels are centred on the screen: a 600 x 100 row spans x 240..840, y 910..1010;
  // a 200 x 600 column spans x 440..640, y 660..1260.
  // clang-format off
  const RowCase cases[] = {
      {"row of fixed children, centred",
       false, {600, 100}, {10, 10, 5, 5}, 20, Alignment::MiddleCenter, false, false,
       {{100, 50}, {100, 50}, {100, 50}},
       {{370, 935, 100, 50}, {490, 935, 100, 50}, {610, 935, 100, 50}}},
      {"row that shares its space",
       false, {600, 100}, {10, 10, 5, 5}, 20, Alignment::UpperLeft, true, true,
       {{100, 50}, {100, 50}, {100, 50}},
       {{250, 915, 180, 90}, {450, 915, 180, 90}, {650, 915, 180, 90}}},
      {"row expanding slots around fixed children",
       false, {600, 100}, {0, 0, 0, 0}, 0, Alignment::MiddleCenter, false, true,
       {{100, 100}, {100, 100}},
       {{340, 910, 100, 100}, {640, 910, 100, 100}}},
      {"column from the top, sizes kept",
       true, {200, 600}, {0, 0, 10, 0}, 5, Alignment::UpperLeft, false, false,
       {{100, 50}, {100, 80}},
       {{440, 1200, 100, 50}, {440, 1115, 100, 80}}},
      {"column aligned to the lower right",
       true, {200, 600}, {0, 20, 0, 30}, 10, Alignment::LowerRight, false, false,
       {{100, 50}, {100, 50}},
       {{520, 750, 100, 50}, {520, 690, 100, 50}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = MakePanel(c.panelSize);
    engine::HorizontalOrVerticalLayoutGroup* group;
    if (c.vertical)
      group = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    else
      group = panel->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->padding = c.padding;
    group->spacing = c.spacing;
    group->childAlignment = c.alignment;
    group->childControlWidth = group->childControlHeight = c.control;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    auto children = MakeChildren(panel, c.childSizes);
    // An inactive child in the middle takes no room.
    MakeRect(&panel->gameObject())->gameObject().SetActive(false);
    // The inactive child was created last; moving it to index 1 puts it between active ones, where
    // a wrongly kept slot or gap would shift those after it.
    panel->transform().GetChild(panel->transform().childCount() - 1).SetSiblingIndex(1);
    scene->Step(0.016f);  // groups lay out in the late update
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectRectNear(children[i]->screenRect(), c.expected[i]);
    }
    scene->Clear();
  }
}

TEST_F(LayoutGroups, GridsFillRowsFromTheUpperLeft) {
  struct Case {
    const char* name;
    engine::GridConstraint constraint;
    // Columns or rows, depending on the constraint; the flexible case passes 0.
    int count;
    Alignment alignment;
    // Three cells need 320 of the 400 width and four would need 430, so three fit. Two fixed rows
    // for five children also give three columns, 5 / 2 rounded up.
    int columns;
    // Child 4 shows the wrapping: with three columns it is in row 1, column 1, at x 340 + 110 and
    // y 1060 - 110. With two it starts the third row; the 210 x 320 block is centred, giving x 340
    // + 95 and y 1020 - 220.
    Rect first, last;  // screen rectangles of child 0 and child 4
  };
  // A 400 x 400 panel (x 340..740, y 760..1160), 100 x 100 cells 10 apart, five children.
  // clang-format off
  const Case cases[] = {
      {"three fixed columns", engine::GridConstraint::FixedColumnCount, 3, Alignment::UpperLeft, 3,
       {340, 1060, 100, 100}, {450, 950, 100, 100}},
      {"as many columns as fit", engine::GridConstraint::Flexible, 0, Alignment::UpperLeft, 3,
       {340, 1060, 100, 100}, {450, 950, 100, 100}},
      {"two fixed rows", engine::GridConstraint::FixedRowCount, 2, Alignment::UpperLeft, 3,
       {340, 1060, 100, 100}, {450, 950, 100, 100}},
      {"two columns, block centred", engine::GridConstraint::FixedColumnCount, 2, Alignment::MiddleCenter, 2,
       {435, 1020, 100, 100}, {435, 800, 100, 100}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = MakePanel({400, 400});
    auto* grid = panel->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->childAlignment = c.alignment;
    // Sized 30 x 30 so that the expected 100 x 100 can only come from cellSize.
    auto children = MakeChildren(panel, std::vector<glm::vec2>(5, glm::vec2(30, 30)));
    EXPECT_EQ(grid->ColumnsFor(5), c.columns);
    grid->ApplyLayout();
    ExpectRectNear(children[0]->screenRect(), c.first);
    ExpectRectNear(children[4]->screenRect(), c.last);
    scene->Clear();
  }
}

}  // namespace
