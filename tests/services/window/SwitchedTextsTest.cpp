// The texts the service forms fill in themselves, shown while the user switches the language to French
// and back: each comes again in the new language, and none is left in the old one or replaced by the
// form file's design text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/vcl/RichEdit.h"
#include "services/Tformchartdisplayer.h"
#include "services/Tformemailsettings.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "services/Tformproxiessettings.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/window/ServiceWindowFixture.h"
#include "tests/support/QtWindows.h"

namespace {

using TTexts = std::map<std::string, UnicodeString>;

// Every test here starts from a sandbox registry in which proxies are enabled, with one server for
// each of HTTP, HTTPS and FTP, so the proxies forms have a server and port to fill in.
class SwitchedTexts : public TServiceWindowTest {
protected:
  // The ProxyServer value holds scheme=host:port entries split by semicolons; the cases below read
  // the HTTPS entry back as secure.proxy and 65535 and the FTP entry as p3 and 21.
  SwitchedTexts() { WriteProxies("dword:1", "http=p1:8080;https=secure.proxy:65535;ftp=p3:21"); }
};

// Joins the captions with a bar between them and none before the first: four tabs give
// "HTTP|HTTPS|FTP|All" and no tabs give an empty text, so one value checks the number, order and
// wording of the tabs.
UnicodeString TabCaptions(const TRzTabControl& control) {
  UnicodeString captions;
  for (int i = 0; i < control.Tabs()->Count(); ++i)
    captions += (i > 0 ? L"|" : L"") + control.Tabs()->Items(i)->Caption();
  return captions;
}

// Only the first three cells are joined, so the heading row reads "Type|Server|Port" and any
// column beyond them is never compared.
UnicodeString Row(const TRzStringGrid& grid, int row) {
  return grid.Cells(0, row) + L"|" + grid.Cells(1, row) + L"|" + grid.Cells(2, row);
}

// Each text is read under a fixed key, so a whole form compares as one map and a failure names the
// key; the HTTPS row is read only where the grid has a third row, and is an empty text otherwise.
TTexts ProxyTexts(TCustomForm& form) {
  auto& view = dynamic_cast<vx::TFormProxiesSettings&>(form);
  return {{"caption", view.Caption()},
          {"tabs", TabCaptions(*view.RzTabControlProxySelection)},
          {"selected tab", IntToStr(view.RzTabControlProxySelection->TabIndex())},
          {"page", view.RzPageControlProxiesView->ActivePage()->Name()},
          {"server", view.StaticTextServer->Caption()},
          {"port", view.StaticTextPort->Caption()},
          {"enabled", view.StaticTextEnable->Caption()},
          {"all enabled", view.StaticTextAllEnable->Caption()},
          {"grid heading", Row(*view.RzStringGridProxies, 0)},
          {"grid HTTPS", view.RzStringGridProxies->RowCount() > 2 ? Row(*view.RzStringGridProxies, 2) : L""},
          {"status", view.StatusBarMessage->SimpleText()}};
}

// A form as it is opened, switched by the user and read back, with its texts in both languages.
struct TSwitchCase {
  std::string name;
  // Makes the form in English with its data already filled in; it may write the registry first.
  std::function<std::unique_ptr<TCustomForm>()> open;
  std::function<void(TCustomForm&, vx::TLanguage)> switchTo;
  std::function<TTexts(TCustomForm&)> texts;
  // The texts expected before and after the switch, compared whole: a key missing from or added to
  // what texts returns fails as much as a wrong word.
  TTexts english, french;
};

// One case for the updating notice, which reports received of total bytes. With 35 of 100 the text
// ends in "35 %"; with a total of 0 it shows the amount received instead, 3 * 1024 * 1024 / 2 =
// 1572864 bytes giving "1.5 MB", or "1.5 Mo" in French.
TSwitchCase UpdatingNotice(const std::string& name, long long received, long long total, const wchar_t* english,
                           const wchar_t* french) {
  using vx::TFormUpdatingLindqarUpdater;
  return {"updating notice, " + name,
          [=] {
            auto form = std::make_unique<TFormUpdatingLindqarUpdater>(nullptr, vx::lgEnglish);
            form->ShowProgress(received, total);
            return form;
          },
          SwitchByTranslator<TFormUpdatingLindqarUpdater>,
          [](TCustomForm& f) { return TTexts{{"progress", dynamic_cast<TFormUpdatingLindqarUpdater&>(f).Label2->Caption()}}; },
          {{"progress", english}},
          {{"progress", french}}};
}

// Opened in English and shown, the form's texts are english; switched to French, french; back in English,
// english again.
TEST_F(SwitchedTexts, EveryTextTheFormFillsComesBackInTheLanguageSwitchedTo) {
  const std::wstring status = L"If you have connections problem, please contact your network administrator.";
  const std::wstring statusFr =
      L"Si vous avez des probl\u00e8mes de connexions, veuillez contacter votre administrateur r\u00e9seau.";
  const TSwitchCase forms[] = {
      {"all proxies, HTTPS tab chosen",
       [] {
         auto form = std::make_unique<vx::TFormProxiesSettings>(nullptr, vx::ptsAll, vx::lgEnglish);
         // Choosing the HTTPS tab before the form shows makes the server and port the HTTPS
         // entry's, and the index must still be 1 after both switches.
         form->RzTabControlProxySelection->SetTabIndex(1);
         return form;
       },
       SwitchByTranslator<vx::TFormProxiesSettings>,
       ProxyTexts,
       {{"caption", L"Current Proxies Settings"}, {"tabs", L"HTTP|HTTPS|FTP|All"}, {"selected tab", L"1"},
        {"page", L"TabSheetSpecific"}, {"server", L"secure.proxy"}, {"port", L"65535"}, {"enabled", L"Enabled"},
        {"all enabled", L"Enabled"}, {"grid heading", L"Type|Server|Port"}, {"grid HTTPS", L"HTTPS|secure.proxy|65535"},
        {"status", status}},
       {{"caption", L"Param\u00e8tres de mandataires courant"}, {"tabs", L"HTTP|HTTPS|FTP|Tous"}, {"selected tab", L"1"},
        {"page", L"TabSheetSpecific"}, {"server", L"secure.proxy"}, {"port", L"65535"}, {"enabled", L"Activ\u00e9"},
        {"all enabled", L"Activ\u00e9"}, {"grid heading", L"Type|Serveur|Port"},
        {"grid HTTPS", L"HTTPS|secure.proxy|65535"}, {"status", statusFr}}},
      {"all proxies, All tab chosen",
       [] {
         auto form = std::make_unique<vx::TFormProxiesSettings>(nullptr, vx::ptsAll, vx::lgEnglish);
         // The fourth tab, whose page is TabSheetAll; the other texts are dropped below, so only
         // the tab row, the chosen index and the page are compared for it.
         form->RzTabControlProxySelection->SetTabIndex(3);
         return form;
       },
       SwitchByTranslator<vx::TFormProxiesSettings>,
       [](TCustomForm& f) {
         TTexts texts = ProxyTexts(f);
         return TTexts{{"selected tab", texts["selected tab"]}, {"page", texts["page"]}, {"tabs", texts["tabs"]}};
       },
       {{"selected tab", L"3"}, {"page", L"TabSheetAll"}, {"tabs", L"HTTP|HTTPS|FTP|All"}},
       {{"selected tab", L"3"}, {"page", L"TabSheetAll"}, {"tabs", L"HTTP|HTTPS|FTP|Tous"}}},
      {"HTTPS proxy",
       [] { return std::make_unique<vx::TFormProxiesSettings>(nullptr, vx::ptsHttps, vx::lgEnglish); },
       SwitchByTranslator<vx::TFormProxiesSettings>,
       [](TCustomForm& f) {
         TTexts texts = ProxyTexts(f);
         // A form for the HTTPS proxy alone has no tab row, its tabs text being empty, and these
         // four keys are left out of its comparison.
         for (const char* gone : {"grid heading", "grid HTTPS", "all enabled", "selected tab"}) texts.erase(gone);
         return texts;
       },
       {{"caption", L"Current HTTPS Proxy Settings"}, {"tabs", L""}, {"page", L"TabSheetSpecific"},
        {"server", L"secure.proxy"}, {"port", L"65535"}, {"enabled", L"Enabled"}, {"status", status}},
       {{"caption", L"Param\u00e8tres de mandataires HTTPS courant"}, {"tabs", L""}, {"page", L"TabSheetSpecific"},
        {"server", L"secure.proxy"}, {"port", L"65535"}, {"enabled", L"Activ\u00e9"}, {"status", statusFr}}},
      {"HTTP proxy whose settings are damaged",
       [this] {
         // Writing here, when the case opens, replaces the fixture's proxies for this case and
         // every later one, so the cases that expect secure.proxy must stay before this one.
         WriteProxies("dword:1", "http=p1:notaport");
         return std::make_unique<vx::TFormProxiesSettings>(nullptr, vx::ptsHttp, vx::lgEnglish);
       },
       SwitchByTranslator<vx::TFormProxiesSettings>,
       [](TCustomForm& f) {
         auto& view = dynamic_cast<vx::TFormProxiesSettings&>(f);
         // The status text itself is not compared, only whether it names the damaged entry; the
         // server, port and enabled texts must stay empty in both languages.
         return TTexts{{"caption", view.Caption()},
                       {"server", view.StaticTextServer->Caption()},
                       {"port", view.StaticTextPort->Caption()},
                       {"enabled", view.StaticTextEnable->Caption()},
                       {"error shown", view.StatusBarMessage->SimpleText().Pos(L"p1:notaport") > 0 ? L"yes" : L"no"}};
       },
       {{"caption", L"Current HTTP Proxy Settings"}, {"server", L""}, {"port", L""}, {"enabled", L""},
        {"error shown", L"yes"}},
       {{"caption", L"Param\u00e8tres de mandataires HTTP courant"}, {"server", L""}, {"port", L""}, {"enabled", L""},
        {"error shown", L"yes"}}},
      {"PDF file successfully created",
       [] { return std::make_unique<vx::TFormPdfSuccessfullyCreated>(nullptr, vx::lgEnglish, false, L"/tmp/a report.pdf"); },
       SwitchByTranslator<vx::TFormPdfSuccessfullyCreated>,
       [](TCustomForm& f) {
         // The path, space included, must stay as given in the label and its hint whatever the
         // language.
         auto& dialog = dynamic_cast<vx::TFormPdfSuccessfullyCreated&>(f);
         return TTexts{{"caption", dialog.Caption()},
                       {"file name", dialog.LabelPdfFileName->Caption()},
                       {"file name hint", dialog.LabelPdfFileName->Hint()}};
       },
       {{"caption", L"PDF File Successfully Created"}, {"file name", L"/tmp/a report.pdf"},
        {"file name hint", L"/tmp/a report.pdf"}},
       {{"caption", L"Fichier PDF cr\u00e9\u00e9 avec succ\u00e8s"}, {"file name", L"/tmp/a report.pdf"},
        {"file name hint", L"/tmp/a report.pdf"}}},
      {"HTTP connection failed",
       [] {
         auto form = std::make_unique<vx::TFormHttpConnectionFailed>(nullptr, vx::lgEnglish);
         // The address is given after the form is made, so each switch must put it back into the
         // newly translated sentence rather than drop it.
         form->ShowServerAddress(L"https://corvana.example/pelk_download/");
         return form;
       },
       SwitchByTranslator<vx::TFormHttpConnectionFailed>,
       [](TCustomForm& f) { return TTexts{{"address", dynamic_cast<vx::TFormHttpConnectionFailed&>(f).Label1->Caption()}}; },
       {{"address", L"Unable to connect to https://corvana.example/pelk_download/"}},
       {{"address", L"Ne peut se connecter \u00e0 https://corvana.example/pelk_download/"}}},
      UpdatingNotice("a known length", 35, 100, L"Please wait....  35 %", L"Veuillez patienter ....  35 %"),
      UpdatingNotice("an unknown length", 3 * 1024 * 1024 / 2, 0, L"Please wait....  1.5 MB",
                     L"Veuillez patienter ....  1.5 Mo"),
      // The forms whose filled texts sit in edits and choices, which the translation leaves alone.
      {"e-mail settings",
       [] {
         // The method and the two names come from the record the form is made from; this form is
         // switched by its own SetLanguage, not a translator, and its edits and choice must keep
         // these values.
         vx::TEmailSettings record;
         record.SendingMethod = 1;
         record.SmtpServerName = L"smtp.example.org";
         record.SenderName = L"Me";
         return std::make_unique<vx::TFormEmailSettings>(nullptr, record, vx::lgEnglish);
       },
       [](TCustomForm& f, vx::TLanguage l) { dynamic_cast<vx::TFormEmailSettings&>(f).SetLanguage(l); },
       [](TCustomForm& f) {
         auto& form = dynamic_cast<vx::TFormEmailSettings&>(f);
         return TTexts{{"server", form.EditSmtpServerName->Text()},
                       {"sender", form.EditSenderName->Text()},
                       {"method", IntToStr(form.RzRadioGroupEmailSendingMethod->ItemIndex())}};
       },
       {{"server", L"smtp.example.org"}, {"sender", L"Me"}, {"method", L"1"}},
       {{"server", L"smtp.example.org"}, {"sender", L"Me"}, {"method", L"1"}}},
      {"print",
       [] {
         auto form = std::make_unique<vx::TFormPrintImage>(nullptr, vx::lgEnglish);
         // Set after the form is made, as a user would, and expected to survive both switches
         // untouched.
         form->EditTitle->SetText(L"Coverage");
         form->SetImageDescription(L"Contour at 60 dBu");
         return form;
       },
       [](TCustomForm& f, vx::TLanguage l) { dynamic_cast<vx::TFormPrintImage&>(f).SetLanguage(l); },
       [](TCustomForm& f) {
         auto& form = dynamic_cast<vx::TFormPrintImage&>(f);
         return TTexts{{"title", form.EditTitle->Text()}, {"description", form.GetImageDescription()}};
       },
       {{"title", L"Coverage"}, {"description", L"Contour at 60 dBu"}},
       {{"title", L"Coverage"}, {"description", L"Contour at 60 dBu"}}},
  };
  // Each case runs on the same fixture in the order listed. The first read comes after showing and
  // processing events, so texts filled in on show count; the last read, back in English, catches
  // any text the French switch left behind.
  for (const auto& f : forms) {
    std::unique_ptr<TCustomForm> form = f.open();
    form->Show();
    QApplication::processEvents();
    EXPECT_EQ(f.english, f.texts(*form)) << f.name << ", opened in English";
    f.switchTo(*form, vx::lgFrench);
    testsupport::Settle();
    EXPECT_EQ(f.french, f.texts(*form)) << f.name << ", switched to French";
    f.switchTo(*form, vx::lgEnglish);
    testsupport::Settle();
    EXPECT_EQ(f.english, f.texts(*form)) << f.name << ", back in English";
    form->Hide();
  }
}

// After a switch the row of tabs is still the proxies': Right goes from the HTTPS tab onto "FTP" and
// shows the FTP proxy.
TEST_F(SwitchedTexts, RightArrowAfterASwitchShowsTheNextTabsProxy) {
  // Made with all proxies, so the tab row has four tabs.
  vx::TFormProxiesSettings form(nullptr, vx::ptsAll, vx::lgEnglish);
  TRzTabControl& tabs = *form.RzTabControlProxySelection;
  testsupport::ShowActive(form);
  // The test needs the tab bar itself to hold the keyboard focus; the assertion stops it where
  // showing put the focus elsewhere.
  auto* bar = qobject_cast<QTabBar*>(QApplication::focusWidget());
  ASSERT_NE(nullptr, bar);
  // Right moves from the first tab, HTTP, to HTTPS, which the form must see as its own tab index.
  QTest::keyClick(bar, Qt::Key_Right);
  ASSERT_EQ(1, tabs.TabIndex());
  form.Translator->SetLanguage(vx::lgFrench);
  testsupport::Settle();
  // The same QTabBar object must still hold the focus, so the switch neither rebuilds the bar nor
  // moves the focus away.
  ASSERT_EQ(bar, QApplication::focusWidget());
  EXPECT_EQ(1, bar->currentIndex()) << "the chosen tab stays chosen on screen";
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(2, tabs.TabIndex());
  EXPECT_EQ("FTP", bar->tabText(bar->currentIndex()).toStdString());
  // Besides the caption, the form's server and port must follow the tab: the fixture's FTP entry
  // gives p3 and 21.
  EXPECT_EQ(L"p3", form.StaticTextServer->Caption());
  EXPECT_EQ(L"21", form.StaticTextPort->Caption());
  EXPECT_EQ("Tous", bar->tabText(3).toStdString());
}

// The proxy view that the connection dialog opens speaks the language the dialog was switched to.
TEST_F(SwitchedTexts, TheConnectionDialogOpensItsProxyViewInTheLanguageSwitchedTo) {
  vx::TFormHttpConnectionFailed dialog(nullptr, vx::lgEnglish);
  // Switched before anything is shown, so only the translator's language can tell the proxy view
  // which language to open in.
  dialog.Translator->SetLanguage(vx::lgFrench);
  UnicodeString caption;
  // The scripted dialogs call OnModal with the form the button shows modally; its caption is kept
  // for the check, which expects the HTTP variant of the proxy view.
  FDialogs->OnModal = [&](TCustomForm& form) { caption = form.Caption(); };
  dialog.ButtonProxySettings->Click();
  EXPECT_EQ(L"Param\u00e8tres de mandataires HTTP courant", caption);
}

// The messages of a form that its translator was switched to come in that language, and back.
TEST_F(SwitchedTexts, MessagesComeInTheLanguageTheTranslatorWasSwitchedTo) {
  vx::TEmailSettings record;
  vx::TFormEmailSettings settings(nullptr, record, vx::lgEnglish);
  // A port of 0 is outside 1 to 65535, so each click on OK must raise exactly one message, whose
  // text shows the language.
  settings.RzNumericEditSmtpPort->SetValue(0);
  TFormChartDisplayer chart(nullptr);
  // French comes first, so the English round proves a switch back, not merely the language the
  // forms were made in.
  for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish}) {
    settings.Translator->SetLanguage(language);
    chart.Translator->SetLanguage(language);
    // Cleared each round, so the size check counts only this click's messages.
    FDialogs->Shown.clear();
    settings.ButtonOk->Click();
    ASSERT_EQ(1u, FDialogs->Shown.size());
    EXPECT_EQ(language == vx::lgFrench ? L"Le port du serveur doit \u00eatre un nombre entier de 1 \u00e0 65535."
                                       : L"The server port must be a whole number from 1 to 65535.",
              FDialogs->Shown[0].Text);
    EXPECT_EQ(language, chart.Language());
  }
}

}  // namespace
