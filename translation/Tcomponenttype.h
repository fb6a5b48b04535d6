// The kinds of component the translation framework tells apart by the names of a component's class and
// its ancestors, and the entry built for a stored record from the type name at its head.
#pragma once

#include <memory>

#include "platform/rtl/UnicodeString.h"

class TComponent;
class TTranslatedControl;

enum TComponentType : int {
  ctForm = 0,
  ctFrame = 1,
  ctQuickReport = 2,
  ctCaptionedControl = 3,
  ctNotTranslated = 4,
  ctTranslator = 5,
  ctAngleEdit = 6,
  ctMenuItem = 7,
  ctRadioGroup = 8,
  ctRzRadioGroup = 9,
  ctTabControl = 10,
  ctComboBox = 11,
  ctListBox = 12,
  ctLabeledEdit = 13,
  ctStatusBar = 14,
  ctQRLabel = 15,
  ctLabel = 16,
  ctControlWithoutCaption = 17,
  ctRzCheckGroup = 18,
  ctRzGroupBar = 19,
  ctRzGroup = 20,
  ctRzDialogButtons = 21,
  ctToolButton = 22,
  ctGridColumn = 23,
  ctRzButton = 24,
  ctTopoSettings = 25,
};

// The kind of a component: the most derived of its classes that the framework knows decides.
TComponentType ComponentTypeOf(const TComponent* component);
// Whether the objects list of a translator takes components of the kind (forms and frames enter it
// only as owners; report labels are listed but get no entry).
bool IsListedKind(TComponentType kind);
// A new entry for a record whose header carries typeName (compared exactly), or null for a type name
// that no entry kind writes.
std::unique_ptr<TTranslatedControl> CreateTranslatedControl(const UnicodeString& name, const UnicodeString& typeName);
// A published text property of the component ("Caption"), empty when the class has none.
UnicodeString PublishedText(const TComponent* component, const UnicodeString& property);
