/*
 * Translates a Raize dialog-buttons panel through several entries that all receive the panel
 * itself. The section, read from the entry's name or given with the panel's name, decides whether
 * an entry handles the panel's hint and geometry or one button's caption and width.
 * SetAvailabilities turns the section into flags, and ButtonIndex turns it into the panel's button
 * number. The apply and capture paths branch on the section to the panel or button helpers, which
 * write or build a whole property record.
 */
#include "translation/Ttranslatedrzdialogbuttons.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Entryparts.h"

// Section stays dbsPanel unless a suffix is found; if several are present, the last one in the
// loop's order wins. Example: "Buttons1->OK_Btn" contains "->OK_Btn", so the entry is dbsOk.
TTranslatedRzDialogButtons::TTranslatedRzDialogButtons(const UnicodeString& name) : TTranslatedControl(name) {
  TypeName = L"TRzDialogButtons";
  // A part that names no button of the three (only a damaged form file has one) is taken for the panel.
  for (TDialogButtonsSection section : {dbsCancel, dbsOk, dbsHelp})
    if (name.Pos(SectionSuffix(section)) > 0) Section = section;
  // Called only once Section is known, since the flags depend on it.
  SetAvailabilities();
}

// Example: panel "Buttons1" with dbsHelp gives the name "Buttons1->Help_Btn", which the name-only
// constructor reads back as dbsHelp.
TTranslatedRzDialogButtons::TTranslatedRzDialogButtons(const UnicodeString& panelName, TDialogButtonsSection section)
    : TTranslatedControl(panelName + SectionSuffix(section)), Section(section) {
  TypeName = L"TRzDialogButtons";
  SetAvailabilities();
}

// The default case covers dbsPanel, whose entry carries the panel's bare name.
UnicodeString TTranslatedRzDialogButtons::SectionSuffix(TDialogButtonsSection section) {
  switch (section) {
    case dbsCancel: return L"->Cancel_Btn";
    case dbsHelp: return L"->Help_Btn";
    case dbsOk: return L"->OK_Btn";
    default: return UnicodeString();
  }
}

// Width is kept on both sides because the panel and each button have a width of their own.
void TTranslatedRzDialogButtons::SetAvailabilities() {
  const bool button = Section != dbsPanel;
  TranslateCaption = button;
  TranslateWidth = true;
  TranslateHint = TranslateTop = TranslateLeft = TranslateHeight = !button;
}

// The enum values differ from the panel's numbering (dbsOk is 3 but OK is button 1), so this
// mapping is needed whenever a button is addressed; the panel's 0 never reaches the button calls.
int TTranslatedRzDialogButtons::ButtonIndex() const {
  switch (Section) {
    case dbsOk: return 1;
    case dbsCancel: return 2;
    case dbsHelp: return 3;
    default: return 0;
  }
}

void TTranslatedRzDialogButtons::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  auto* panel = dynamic_cast<TRzDialogButtons*>(component);
  if (!panel) return;
  if (Section == dbsPanel)
    SetPropertiesToPanel(panel, Properties(language));
  else
    SetPropertiesToButton(panel, Properties(language));
}

void TTranslatedRzDialogButtons::AdjustComponentLanguageProperties(TComponent* component,
                                                                   const vx::TLanguage& language) {
  auto* panel = dynamic_cast<TRzDialogButtons*>(component);
  if (!panel) return;
  // Replaces the whole record; for a button only Caption and Width are filled, and every other
  // field takes a newly constructed record's value.
  Properties(language) = Section == dbsPanel
                             ? GetPropertiesFromPanel(panel)
                             : GetPropertiesFromButton(panel->ButtonCaption(ButtonIndex()),
                                                       panel->ButtonWidth(ButtonIndex()));
}

void TTranslatedRzDialogButtons::SetPropertiesToPanel(TRzDialogButtons* panel,
                                                      const TComponentProperties& properties) const {
  // The panel's own caption is not applied (tfNone); its hint is applied as stored, together with
  // the geometry.
  ApplyEntryParts(*panel, properties, {tfNone, tfAsStored, true, true});
}

void TTranslatedRzDialogButtons::SetPropertiesToButton(TRzDialogButtons* panel,
                                                       const TComponentProperties& properties) const {
  const int index = ButtonIndex();
  // The caption is set as stored, with no line-break conversion.
  panel->SetButtonCaption(index, properties.Caption);
  panel->SetButtonWidth(index, StoredNumber(properties.Width, panel->ButtonWidth(index)));
}

TComponentProperties TTranslatedRzDialogButtons::GetPropertiesFromPanel(const TRzDialogButtons* panel) {
  TComponentProperties properties;
  // Uses the same parts as SetPropertiesToPanel, so that capture and apply stay symmetric.
  CaptureEntryParts(*panel, properties, {tfNone, tfAsStored, true, true});
  return properties;
}

TComponentProperties TTranslatedRzDialogButtons::GetPropertiesFromButton(const UnicodeString& caption,
                                                                         const int width) {
  TComponentProperties properties;
  properties.Caption = caption;
  // Written as plain decimal text, e.g. 75 becomes "75".
  properties.Width = Format(L"%i", width);
  return properties;
}
