// The entries of a Raize dialog-buttons panel: one for the panel (hint and geometry) and one for each
// button it shows (caption and width), all given the panel itself.
#pragma once

#include "translation/Ttranslatedcontrol.h"

class TRzDialogButtons;

enum TDialogButtonsSection { dbsPanel = 0, dbsCancel = 1, dbsHelp = 2, dbsOk = 3 };

class TTranslatedRzDialogButtons : public TTranslatedControl {
public:
  // The section is read from the name's suffix.
  explicit TTranslatedRzDialogButtons(const UnicodeString& name);
  // The panel's name; the section's suffix is appended.
  TTranslatedRzDialogButtons(const UnicodeString& panelName, TDialogButtonsSection section);

  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;

  void SetAvailabilities();
  void SetPropertiesToPanel(TRzDialogButtons* panel, const TComponentProperties& properties) const;
  void SetPropertiesToButton(TRzDialogButtons* panel, const TComponentProperties& properties) const;
  static TComponentProperties GetPropertiesFromPanel(const TRzDialogButtons* panel);
  static TComponentProperties GetPropertiesFromButton(const UnicodeString& caption, const int width);
  // The name suffix of a section, empty for the panel.
  static UnicodeString SectionSuffix(TDialogButtonsSection section);

  TDialogButtonsSection Section = dbsPanel;

private:
  // The panel's number of the entry's button: 1 OK, 2 Cancel, 3 Help.
  int ButtonIndex() const;
};
