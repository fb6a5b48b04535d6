#include "services/Tformproxiessettings.h"

#include "platform/rtl/SysUtils.h"
#include "services/Formbinding.h"

extern const char kTformproxiessettingsFormFile[];

namespace vx {

VX_IMPLEMENT_CLASS(TFormProxiesSettings, TForm)

namespace {
// Pixels the grid's port column gets beyond the port label's width.
constexpr int kPortColumnExtra = 10;
}  // namespace

TFormProxiesSettings::TFormProxiesSettings(TComponent* owner, TProxiesTypeShown view, const TLanguage& language)
    : TForm(owner), FView(view) {
  RegisterMethod(L"RzTabControlProxySelectionChange",
                 TNotifyEvent([this](TObject* sender) { RzTabControlProxySelectionChange(sender); }));
  LoadServiceForm(*this, kTformproxiessettingsFormFile);
  BindComponent(*this, RzTabControlProxySelection, L"RzTabControlProxySelection");
  BindComponent(*this, RzPageControlProxiesView, L"RzPageControlProxiesView");
  BindComponent(*this, TabSheetAll, L"TabSheetAll");
  BindComponent(*this, TabSheetSpecific, L"TabSheetSpecific");
  BindComponent(*this, LabelAllEnable, L"LabelAllEnable");
  BindComponent(*this, StaticTextAllEnable, L"StaticTextAllEnable");
  BindComponent(*this, RzStringGridProxies, L"RzStringGridProxies");
  BindComponent(*this, LabelEnabled, L"LabelEnabled");
  BindComponent(*this, StaticTextEnable, L"StaticTextEnable");
  BindComponent(*this, LabelServer, L"LabelServer");
  BindComponent(*this, StaticTextServer, L"StaticTextServer");
  BindComponent(*this, LabelPort, L"LabelPort");
  BindComponent(*this, StaticTextPort, L"StaticTextPort");
  BindComponent(*this, PanelButtons, L"PanelButtons");
  BindComponent(*this, RzBitBtnOk, L"RzBitBtnOk");
  BindComponent(*this, StatusBarMessage, L"StatusBarMessage");
  BindComponent(*this, Translator, L"Translator");
  RzPageControlProxiesView->SetTabsVisible(false);
  Translator->SetLanguage(language);
  try {
    if (view == ptsAll)
      InitProxiesSettings();
    else
      InitProxySettingsOf(view);
  } catch (const Exception& e) {
    SetErrorMessage(e.Message);
    ShowSettings();
  }
  // The translation puts the form file's texts back into the controls this form fills.
  Translator->OnLanguageChange = [this](TObject*) { ShowSettings(); };
}

UnicodeString TFormProxiesSettings::Text(const wchar_t* english, const wchar_t* french) const {
  return LanguageText(Translator->Language(), english, french);
}

UnicodeString TFormProxiesSettings::EnabledText() const {
  if (!FRead) return UnicodeString();
  return FList.Enabled ? Text(L"Enabled", L"Activé") : Text(L"Disabled", L"Désactivé");
}

void TFormProxiesSettings::ForgetSettings(TProxiesTypeShown view) {
  FView = view;
  FRead = false;
  FList = TProxiesInfoList();
}

void TFormProxiesSettings::InitProxySettingsOf(TProxiesTypeShown view) {
  ForgetSettings(view);
  const TProxiesSettings settings(view == ptsHttps ? pstHttps : view == ptsFtp ? pstFtp : pstHttp);
  FList.Enabled = settings.Enabled();
  FList.Proxies.push_back({UnicodeString(), settings.Server(), settings.Port()});
  FRead = true;
  ShowSettings();
}

void TFormProxiesSettings::InitProxiesSettings() {
  ForgetSettings(ptsAll);
  FList = TProxiesSettings::GetProxiesList();
  FRead = true;
  ShowSettings();
  // Shown whether or not the index moves: a tab control left on tab 0 by the stored form is no change.
  RzTabControlProxySelection->SetTabIndex(0);
  SetProxyInformation();
}

void TFormProxiesSettings::ShowSettings() {
  if (FView == ptsAll)
    ShowProxiesSettings();
  else
    ShowProxySettings();
  if (!FErrorMessage.IsEmpty()) StatusBarMessage->SetSimpleText(FErrorMessage);
}

void TFormProxiesSettings::ShowProxySettings() {
  switch (FView) {
    case ptsHttps:
      SetCaption(Text(L"Current HTTPS Proxy Settings", L"Paramètres de mandataires HTTPS courant"));
      break;
    case ptsFtp:
      SetCaption(Text(L"Current FTP Proxy Settings", L"Paramètres de mandataires FTP courant"));
      break;
    default:
      SetCaption(Text(L"Current HTTP Proxy Settings", L"Paramètres de mandataires HTTP courant"));
      break;
  }
  SetTabs({});
  RzPageControlProxiesView->SetActivePage(TabSheetSpecific);
  const TProxyInfo shown = FList.Proxies.empty() ? TProxyInfo() : FList.Proxies.front();
  StaticTextServer->SetCaption(shown.Server);
  StaticTextPort->SetCaption(FRead ? Format(L"%i", shown.Port) : UnicodeString());
  StaticTextEnable->SetCaption(EnabledText());
}

void TFormProxiesSettings::ShowProxiesSettings() {
  StaticTextEnable->SetCaption(EnabledText());
  StaticTextAllEnable->SetCaption(StaticTextEnable->Caption());
  TRzStringGrid& grid = *RzStringGridProxies;
  grid.SetRowCount(static_cast<int>(FList.Proxies.size()) + 1);
  grid.SetCells(0, 0, L"Type");
  grid.SetCells(1, 0, Text(L"Server", L"Serveur"));
  grid.SetCells(2, 0, L"Port");
  grid.SetColWidths(0, 40);
  // The port column is wider than its label: five digits and the cell's margins need about 42 pixels.
  grid.SetColWidths(2, LabelPort->Width() + 3 + kPortColumnExtra);
  grid.SetColWidths(1, grid.Width() - grid.ColWidths(0) - grid.ColWidths(2) - 5);
  std::vector<UnicodeString> tabs;
  for (std::size_t i = 0; i < FList.Proxies.size(); ++i) {
    const TProxyInfo& entry = FList.Proxies[i];
    const int row = static_cast<int>(i) + 1;
    grid.SetCells(0, row, entry.Type);
    grid.SetCells(1, row, entry.Server);
    grid.SetCells(2, row, Format(L"%i", entry.Port));
    tabs.push_back(entry.Type);
  }
  tabs.push_back(Text(L"All", L"Tous"));
  SetTabs(tabs);
  SetProxyInformation();
}

void TFormProxiesSettings::SetTabs(const std::vector<UnicodeString>& captions) {
  auto* tabs = RzTabControlProxySelection->Tabs();
  if (tabs->Count() != static_cast<int>(captions.size())) {
    tabs->Clear();
    for (const UnicodeString& caption : captions) tabs->Add()->SetCaption(caption);
    return;
  }
  for (std::size_t i = 0; i < captions.size(); ++i) tabs->Items(static_cast<int>(i))->SetCaption(captions[i]);
}

void TFormProxiesSettings::SetProxyInformation() {
  const int count = static_cast<int>(FList.Proxies.size());
  const int index = RzTabControlProxySelection->TabIndex();
  if (index < 0 || index >= count) {
    RzPageControlProxiesView->SetActivePage(TabSheetAll);
    return;
  }
  RzPageControlProxiesView->SetActivePage(TabSheetSpecific);
  StaticTextServer->SetCaption(FList.Proxies[static_cast<std::size_t>(index)].Server);
  StaticTextPort->SetCaption(Format(L"%i", FList.Proxies[static_cast<std::size_t>(index)].Port));
}

void TFormProxiesSettings::RzTabControlProxySelectionChange(TObject*) { SetProxyInformation(); }

void TFormProxiesSettings::SetErrorMessage(const UnicodeString& message) {
  FErrorMessage = message;
  StatusBarMessage->SetSimpleText(message);
}

}  // namespace vx
