/*
 * Registers every component class of this library with the form-file reader, so stored forms can
 * name them. The standard classes come first, then the third-party packs' classes, then classes
 * whose own modules register them. A static flag makes every call after the first return without
 * registering anything.
 */
#include "platform/vcl/VclClasses.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Chart.h"
#include "platform/vcl/DBClient.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzLabel.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/RzStatusBar.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/RzGrids.h"
#include "platform/vcl/RzLauncher.h"
#include "platform/vcl/ThirdPartyControls.h"

void RegisterVclClasses() {
  // The flag is set before any list is registered, so a second call returns at once, even one made
  // while registration is still running.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Ancestors such as TCustomLabel and TCustomEdit are listed beside the classes forms store, so
  // every name in a component's chain is known by name.
  RegisterClasses<TComponent, TControl, TWinControl, TGraphicControl, TCustomLabel, TLabel, TCustomEdit, TEdit,
                  TCustomMemo, TMemo, TCustomListBox, TListBox, TCheckListBox, TCustomComboBox, TComboBox,
                  TButtonControl, TButton, TCheckBox, TRadioButton, TCustomGroupBox, TGroupBox, TCustomStaticText,
                  TStaticText, TCustomPanel, TPanel, TCustomRadioGroup, TRadioGroup, TScrollingWinControl,
                  TScrollBox, TCustomForm, TForm, TCustomFrame, TFrame, TBoundLabel, TCustomLabeledEdit, TLabeledEdit, TBevel,
                  TSpeedButton, TBitBtn, TCustomControl, TCustomTabControl, TTabControl, TTabSheet, TPageControl,
                  TStatusBar, TToolBar, TToolButton, TMenuItem, TMenu, TMainMenu, TPopupMenu, TCustomListControl,
                  TCommonDialog, TOpenDialog, TSaveDialog, TImage>();
  // The third-party packs' classes, by the names their forms use.
  RegisterClasses<TRzCustomPanel, TRzPanel, TRzSizePanel, TRzCustomGroupBox, TRzGroupBox, TRzCustomRadioGroup,
                  TRzRadioGroup, TRzCustomCheckGroup, TRzCheckGroup, TRzCustomButton, TRzButton, TRzBitBtn,
                  TRzCustomTabControl, TRzTabControl, TRzTabSheet, TRzPageControl, TRzCustomComboBox, TRzComboBox,
                  TRzCustomListBox, TRzListBox, TRzTabbedListBox, TRzGroupBar, TRzGroup, TRzDialogButtons,
                  TRzToolButton, TcxComponent, TcxControl, TcxGrid, TcxCustomGridView, TcxGridTableView,
                  TcxGridDBTableView, TcxCustomGridTableItem, TcxGridColumn, TcxGridDBColumn, TCustomQuickRep,
                  TQuickRep, TQRPrintable, TQRCustomLabel, TQRLabel, TRzOpenDialog, TRzSaveDialog>();
  // From here the classes come in through their modules' own registration calls or short lists, as
  // each module's header declares them.
  RegisterRzEditClasses();
  RegisterGridClasses();
  RegisterClasses<TRzLauncher>();
  RegisterChartClasses();
  RegisterRzStatusBarClasses();
  // The Raize label and the rich-edit classes, ancestors included, are listed here directly.
  RegisterClasses<TRzCustomLabel, TRzLabel, TCustomRichEdit, TRichEdit, TRzRichEdit>();
  RegisterDBClientClasses();
}
