/*
 * Tests vx::CenterControl and vx::CenterControls on buttons inside a group box placed at the
 * origin, comparing each button's box before and after. A single control is centred in its parent
 * and clamped at zero. A group is moved as one block and is not clamped. A control without a
 * parent, or an unknown centring type, stays where it was.
 */
#include "foundation/Centercontrol.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/StdCtrls.h"

namespace {

// Equality and the stream operator below let gtest compare boxes and print them when a check
// fails.
struct TBox {
  int left, top, width, height;
  bool operator==(const TBox&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TBox& b) {
  return os << "(" << b.left << "," << b.top << " " << b.width << "x" << b.height << ")";
}

TBox BoxOf(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

std::unique_ptr<TGroupBox> Parent(int width, int height) {
  auto parent = std::make_unique<TGroupBox>(nullptr);
  parent->SetBounds(0, 0, width, height);
  return parent;
}

// The button is created with the group box as both owner and parent, so it is destroyed with the
// box.
TButton* Child(TGroupBox& parent, const TBox& box) {
  auto* button = new TButton(&parent);
  button->SetParent(&parent);
  button->SetBounds(box.left, box.top, box.width, box.height);
  return button;
}

TEST(CenterControl, CentresInTheParentClampedAtZero) {
  const struct {
    int parentWidth, parentHeight;
    int type;
    TBox before, after;
  } cases[] = {
      {200, 100, vx::ctrHorizontal, {7, 9, 50, 20}, {75, 9, 50, 20}},
      {200, 100, vx::ctrVertical, {7, 9, 50, 20}, {7, 40, 50, 20}},
      {200, 100, vx::ctrBoth, {7, 9, 50, 20}, {75, 40, 50, 20}},
      {201, 101, vx::ctrBoth, {7, 9, 51, 21}, {75, 40, 51, 21}},     // each half truncated
      {100, 100, vx::ctrBoth, {7, 9, 150, 100}, {0, 0, 150, 100}},   // wider than the parent, as high
      {100, 100, vx::ctrBoth, {7, 9, 99, 98}, {1, 1, 99, 98}},
      {100, 100, 5, {7, 9, 50, 20}, {7, 9, 50, 20}},
  };
  for (const auto& c : cases) {
    auto parent = Parent(c.parentWidth, c.parentHeight);
    TButton* button = Child(*parent, c.before);
    vx::CenterControl(static_cast<vx::TCenteringType>(c.type), *button);
    EXPECT_EQ(BoxOf(*button), c.after) << c.type << " " << c.before;
  }
}

// Without a parent, neither function moves the control.
TEST(CenterControl, ControlWithoutParentStays) {
  TButton button(nullptr);
  button.SetBounds(7, 9, 50, 20);
  vx::CenterControl(vx::ctrBoth, button);
  EXPECT_EQ(BoxOf(button), (TBox{7, 9, 50, 20}));
  vx::CenterControls(vx::ctrHorizontal, {&button});
  EXPECT_EQ(BoxOf(button), (TBox{7, 9, 50, 20}));
}

TEST(CenterControls, MovesTheGroupTogether) {
  const struct {
    int type;
    int parentSize;
    std::vector<TBox> before;
    std::vector<TBox> after;
  } cases[] = {
      // Three buttons in a row: equally far from both sides afterwards.
      {vx::ctrHorizontal, 400, {{10, 5, 50, 20}, {70, 5, 50, 20}, {130, 9, 50, 20}},
       {{115, 5, 50, 20}, {175, 5, 50, 20}, {235, 9, 50, 20}}},
      {vx::ctrHorizontal, 401, {{130, 5, 50, 20}, {10, 5, 51, 20}}, {{235, 5, 50, 20}, {115, 5, 51, 20}}},
      {vx::ctrVertical, 300, {{5, 0, 20, 30}, {5, 40, 20, 30}}, {{5, 115, 20, 30}, {5, 155, 20, 30}}},
      // Wider than the parent: nothing is clamped.
      {vx::ctrHorizontal, 100, {{0, 0, 150, 20}}, {{-25, 0, 150, 20}}},
      {vx::ctrBoth, 400, {{10, 5, 50, 20}}, {{10, 5, 50, 20}}},
  };
  for (const auto& c : cases) {
    auto parent = Parent(c.parentSize, c.parentSize);
    std::vector<TControl*> controls;
    for (const TBox& box : c.before) controls.push_back(Child(*parent, box));
    vx::CenterControls(static_cast<vx::TCenteringType>(c.type), controls);
    for (std::size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(BoxOf(*controls[i]), c.after[i]) << i;
  }
  // An empty group: the call only has to return.
  vx::CenterControls(vx::ctrHorizontal, {});
}

}  // namespace
