#include "platform/vcl/VclClasses.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

void RegisterVclClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterClasses<TComponent, TControl, TWinControl, TGraphicControl, TCustomLabel, TLabel, TCustomEdit, TEdit,
                  TCustomMemo, TMemo, TCustomListBox, TListBox, TCheckListBox, TCustomComboBox, TComboBox,
                  TButtonControl, TButton, TCheckBox, TRadioButton, TCustomGroupBox, TGroupBox, TCustomStaticText,
                  TStaticText, TCustomPanel, TPanel, TCustomRadioGroup, TRadioGroup, TScrollingWinControl,
                  TCustomForm, TForm, TCustomFrame, TFrame>();
}
