/*
 * Keeps four size limits, each 0 for none, and clamps widths and heights to them. Every setter
 * goes through Set, which turns a negative value into 0 and calls OnChange only when the stored
 * value really changes. Assign copies all four limits and then calls OnChange once.
 */
#include "platform/vcl/SizeConstraints.h"

#include <algorithm>

VX_IMPLEMENT_CLASS(TSizeConstraints, TPersistent)

namespace {

// The maximum is applied before the minimum, so the minimum wins. Example: with min 200 and max
// 100, the value 150 becomes 100 and then 200.
int Limit(int value, int minimum, int maximum) {
  if (maximum > 0) value = std::min(value, maximum);
  if (minimum > 0) value = std::max(value, minimum);
  return value;
}

}  // namespace

void TSizeConstraints::Constrain(int& width, int& height) const {
  width = Limit(width, FMinWidth, FMaxWidth);
  height = Limit(height, FMinHeight, FMaxHeight);
}

void TSizeConstraints::ConstrainOnScreen(int& width, int& height, int areaWidth, int areaHeight) const {
  // Only the minimum is capped to the work area. Example: MinWidth 1500 on a 1280-wide area limits
  // the width to at least 1280.
  width = Limit(width, MinWidthOnScreen(areaWidth), FMaxWidth);
  height = Limit(height, MinHeightOnScreen(areaHeight), FMaxHeight);
}

void TSizeConstraints::Set(int& field, int value) {
  // Setting a negative value, such as -5, clears that limit.
  value = std::max(value, 0);
  if (field == value) return;
  field = value;
  if (OnChange) OnChange();
}

void TSizeConstraints::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TSizeConstraints*>(source);
  // A source of another type goes to TPersistent::Assign.
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  FMinWidth = other->FMinWidth;
  FMaxWidth = other->FMaxWidth;
  FMinHeight = other->FMinHeight;
  FMaxHeight = other->FMaxHeight;
  if (OnChange) OnChange();
}

void TSizeConstraints::DeclareProperties(TPropertyList& p) {
  p.Integer(L"MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).DefaultValue(0LL);
  p.Integer(L"MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).DefaultValue(0LL);
  p.Integer(L"MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).DefaultValue(0LL);
  p.Integer(L"MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).DefaultValue(0LL);
}
