// The read-only view of the current proxy settings: one protocol's proxy, or every entry with a tab
// each and a last tab "All" with the whole list in a grid.
#pragma once

#include "platform/rtl/Language.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RzGrids.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "services/Tproxiessettings.h"
#include "translation/Ttranslator.h"

namespace vx {

enum TProxiesTypeShown : int { ptsHttp = 0, ptsHttps = 1, ptsFtp = 2, ptsAll = 3 };

class TFormProxiesSettings : public TForm {
  VX_CLASS(TFormProxiesSettings, TForm)
public:
  TRzTabControl* RzTabControlProxySelection = nullptr;
  TRzPageControl* RzPageControlProxiesView = nullptr;
  TRzTabSheet* TabSheetAll = nullptr;
  TRzTabSheet* TabSheetSpecific = nullptr;
  TLabel* LabelAllEnable = nullptr;
  TStaticText* StaticTextAllEnable = nullptr;
  TRzStringGrid* RzStringGridProxies = nullptr;
  TLabel* LabelEnabled = nullptr;
  TStaticText* StaticTextEnable = nullptr;
  TLabel* LabelServer = nullptr;
  TStaticText* StaticTextServer = nullptr;
  TLabel* LabelPort = nullptr;
  TStaticText* StaticTextPort = nullptr;
  TPanel* PanelButtons = nullptr;
  TRzBitBtn* RzBitBtnOk = nullptr;
  TStatusBar* StatusBarMessage = nullptr;
  TTranslator* Translator = nullptr;

  // Settings that cannot be read (a damaged registry file, a port that is not one) show in the status
  // bar instead of failing.
  TFormProxiesSettings(TComponent* owner, TProxiesTypeShown view, const TLanguage& language);

  void InitProxySettingsOf(TProxiesTypeShown view);
  void InitProxiesSettings();
  void SetProxyInformation();
  void RzTabControlProxySelectionChange(TObject* sender);
  void SetErrorMessage(const UnicodeString& message);

private:
  UnicodeString Text(const wchar_t* english, const wchar_t* french) const;
  void RemoveTabs();
  void AddTab(const UnicodeString& caption);

  TProxiesInfoList FList;
};

}  // namespace vx
