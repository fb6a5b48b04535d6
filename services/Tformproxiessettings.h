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
  // bar instead of failing. Every text the form fills in itself is filled again after each switch of
  // its translator's language, from the settings read here.
  TFormProxiesSettings(TComponent* owner, TProxiesTypeShown view, const TLanguage& language);

  // Read the settings of the view and show them; raise Exception, showing nothing new, when they are
  // damaged.
  void InitProxySettingsOf(TProxiesTypeShown view);
  void InitProxiesSettings();
  // Shows the page of the selected tab: one proxy's, or the grid of all of them after the last one.
  void SetProxyInformation();
  void RzTabControlProxySelectionChange(TObject* sender);
  // Shown in the status bar until the form closes, in every language.
  void SetErrorMessage(const UnicodeString& message);

private:
  UnicodeString Text(const wchar_t* english, const wchar_t* french) const;
  UnicodeString EnabledText() const;
  // The view that is read next, with nothing read yet: what a damaged reading leaves shown.
  void ForgetSettings(TProxiesTypeShown view);
  // The texts of the view, in the translator's language, from what was read.
  void ShowSettings();
  void ShowProxySettings();
  void ShowProxiesSettings();
  // Gives the tab control these tabs, keeping the tab that was selected when their number stays.
  void SetTabs(const std::vector<UnicodeString>& captions);

  TProxiesTypeShown FView;
  // What was read; nothing before a reading succeeded. The single-protocol view keeps its proxy as the
  // list's only entry.
  bool FRead = false;
  TProxiesInfoList FList;
  UnicodeString FErrorMessage;
};

}  // namespace vx
