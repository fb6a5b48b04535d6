// Forms shown as real Qt widgets on the offscreen platform: geometry, texts, clicks and typing
// reaching the components, modal runs, closing, and a picture of the main form's layout.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPeerBase.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"

namespace {

[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new testsupport::TQtEnvironment);

// A form read from form-file text. Panel1 sits on top and holds Button1. Panel2 fills the rest and
// holds a label, Edit1 and Memo1. Button1's OnClick is bound by name to Button1Click, which
// appends the edit's text to the memo.
class TPanelsForm : public TForm {
  VX_CLASS(TPanelsForm, TForm)
public:
  explicit TPanelsForm(TComponent* owner) : TForm(owner) {
    // Registered before the form text is read, because that text names Button1Click in its OnClick
    // line.
    RegisterMethod(L"Button1Click", TNotifyEvent([this](TObject*) {
                     // Edit1 and Memo1 are read through this when the button is clicked, so both
                     // fields must be set before any click.
                     Memo1->Lines()->Add(L"clicked: " + Edit1->Text());
                   }));
    ReadFormFile(
        L"object PanelsForm: TPanelsForm\n  Left = 0\n  Top = 0\n  Caption = 'Form1'\n  ClientHeight = 300\n"
        L"  ClientWidth = 400\n  PixelsPerInch = 96\n  TextHeight = 13\n"
        L"  object Panel1: TPanel\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 41\n    Align = alTop\n"
        L"    TabOrder = 0\n"
        L"    object Button1: TButton\n      Left = 38\n      Top = 10\n      Width = 147\n      Height = 25\n"
        L"      Caption = 'Check ZOVedeza'\n      TabOrder = 0\n      OnClick = Button1Click\n    end\n  end\n"
        L"  object Panel2: TPanel\n    Left = 0\n    Top = 41\n    Width = 400\n    Height = 259\n"
        L"    Align = alClient\n    TabOrder = 1\n"
        L"    object Label1: TLabel\n      Left = 48\n      Top = 16\n      Width = 42\n      Height = 13\n"
        L"      Caption = 'Filename'\n    end\n"
        L"    object Edit1: TEdit\n      Left = 48\n      Top = 32\n      Width = 121\n      Height = 21\n"
        L"      TabOrder = 0\n    end\n"
        L"    object Memo1: TMemo\n      Left = 24\n      Top = 70\n      Width = 350\n      Height = 150\n"
        L"      ScrollBars = ssVertical\n      TabOrder = 1\n      WordWrap = False\n    end\n  end\nend\n");
    // Looked up only after ReadFormFile, since the components exist once the form text has created
    // them.
    Edit1 = FindComponentAs<TEdit>(L"Edit1");
    Memo1 = FindComponentAs<TMemo>(L"Memo1");
  }
  TEdit* Edit1;
  TMemo* Memo1;
};

}  // namespace

VX_IMPLEMENT_CLASS(TPanelsForm, TForm)

TEST(QtPeers, ShownFormHasWidgetsAtTheComponentsGeometry) {
  // No owner: the form lives on the stack and ends with this scope.
  TPanelsForm form(nullptr);
  form.Show();
  QWidget* window = WidgetOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Form1");
  // ClientWidth 400 and ClientHeight 300 from the form text are the whole window here, as this
  // form has no menu bar.
  EXPECT_EQ(window->size(), QSize(400, 300));
  auto* button = qobject_cast<QPushButton*>(WidgetOf(*form.FindComponentAs<TButton>(L"Button1")));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Check ZOVedeza");
  // The geometry is relative to the parent panel: Left 38, Top 10, Width 147, Height 25 from the
  // text.
  EXPECT_EQ(button->geometry(), QRect(38, 10, 147, 25));
  EXPECT_EQ(button->parentWidget(), WidgetOf(*form.FindComponentAs<TPanel>(L"Panel1")));
  QWidget* panel2 = WidgetOf(*form.FindComponentAs<TPanel>(L"Panel2"));
  // Panel2 is alClient under Panel1, which is alTop and 41 high, so it starts at y 41 and fills
  // the remaining 300 - 41 = 259 pixels.
  EXPECT_EQ(panel2->geometry(), QRect(0, 41, 400, 259));
  auto* label = qobject_cast<QLabel*>(WidgetOf(*form.FindComponentAs<TLabel>(L"Label1")));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Filename");
  // A picture to look at, not compared: the main form's layout on the offscreen platform.
  window->grab().save(testsupport::PicturePath("quorvel-qt-form.png").c_str());
  // Once hidden and with Qt's pending events processed, the form has no widget left at all, not
  // merely a hidden one.
  form.Hide();
  QApplication::processEvents();
  EXPECT_EQ(WidgetOf(form), nullptr);
}

// Texts laid out for narrower fonts: each ends inside its control (condensed as needed), a label
// sized to its text keeps its place, and one aligned right grows to the left, away from its neighbour.
TEST(QtPeers, TextsWiderInOurFontsStayWhole) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(100);
  // As a form file gives them: the text and font, then the place made for them.
  auto place = [&](auto* control, int left, int top, int width, const wchar_t* caption) {
    // The parent is set first, so each control belongs to the form before its text, font and
    // bounds are given.
    control->SetParent(&form);
    control->SetCaption(caption);
    control->Font()->SetName(L"MS Sans Serif");
    // A negative font height is a character height in pixels.
    control->Font()->SetHeight(-14);
    // The style is a bit set with fsBold as the bit index.
    control->Font()->SetStyle(1u << fsBold);
    control->SetBounds(left, top, width, 24);
    return control;
  };
  // "Réessayer" in bold 14-pixel type gets a button only 75 wide. The checks below expect the peer
  // to narrow its font rather than clip the text.
  auto* button = place(new TButton(&form), 8, 8, 75, L"R\u00e9essayer");
  auto* box = place(new TCheckBox(&form), 90, 8, 120, L"Display PDF File");
  auto* label = place(new TLabel(&form), 8, 40, 70, L"Commentaires:");
  auto* right = place(new TLabel(&form), 120, 40, 70, L"Commentaires:");
  right->SetAlignment(taRightJustify);
  form.Show();
  auto* qButton = qobject_cast<QPushButton*>(WidgetOf(*button));
  auto* qBox = qobject_cast<QCheckBox*>(WidgetOf(*box));
  ASSERT_TRUE(qButton && qBox);
  EXPECT_LT(qButton->font().stretch(), 100) << "condensed";
  // The style's content rectangle is the room left inside the button's frame and padding. The
  // text's advance must fit in its width, not just in the button's.
  QStyleOptionButton option;
  option.initFrom(qButton);
  EXPECT_LE(QFontMetrics(qButton->font()).horizontalAdvance(qButton->text()),
            qButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, qButton).width());
  // The check box's size hint covers both the indicator and the text, so both fit inside the width
  // it was given.
  EXPECT_LE(qBox->sizeHint().width(), qBox->width()) << "indicator and text";
  for (TLabel* l : {label, right}) {
    auto* q = qobject_cast<QLabel*>(WidgetOf(*l));
    EXPECT_LE(QFontMetrics(q->font()).horizontalAdvance(q->text()), q->width());
    // A label that grows must not be pushed past the form's left edge.
    EXPECT_GE(q->x(), 0);
  }
  // geometry().right() is the last pixel column, so adding 1 gives the exclusive edge: 190 = 120 +
  // 70.
  EXPECT_EQ(190, WidgetOf(*right)->geometry().right() + 1) << "its right edge stays";
  form.Hide();
}

// A label of a fixed size shows its text condensed into its own width; an auto-sized one given less
// room than its text (as a language's geometry may give it) shows it in its own font, as wide as it needs.
TEST(QtPeers, OnlyALabelOfAFixedSizeIsCondensedIntoItsWidth) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(100);
  // Both labels get the same caption and the same 60 by 17 bounds; they differ only in AutoSize.
  auto place = [&](bool autoSize, int top) {
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(L"Description de l'image");
    label->SetAutoSize(autoSize);
    label->SetBounds(8, top, 60, 17);
    return label;
  };
  TLabel* grown = place(true, 8);
  TLabel* fixed = place(false, 40);
  form.Show();
  // The component font converted to a QFont without any narrowing, the reference for both labels.
  const QFont own = ToQFont(*grown->Font());
  const auto condensed = [&](const QLabel& label) {
    const int stretch = label.font().stretch();
    // Either a stretch other than the default or 100 percent, or a pixel size other than the
    // reference, counts as condensed. So a shrunk font counts too.
    return (stretch != QFont::AnyStretch && stretch != QFont::Unstretched) || label.font().pixelSize() != own.pixelSize();
  };
  auto* qGrown = qobject_cast<QLabel*>(WidgetOf(*grown));
  auto* qFixed = qobject_cast<QLabel*>(WidgetOf(*fixed));
  ASSERT_TRUE(qGrown && qFixed);
  EXPECT_FALSE(condensed(*qGrown)) << "auto-sized: stretched to " << qGrown->font().stretch() << "%";
  // The auto-sized label widens beyond the 60 asked until its text fits in its own font.
  EXPECT_LE(QFontMetrics(own).horizontalAdvance(qGrown->text()), qGrown->width());
  EXPECT_TRUE(condensed(*qFixed)) << "a fixed size is kept and the text condensed into it";
  // The fixed label keeps the 60 pixels it was given.
  EXPECT_EQ(60, qFixed->width());
  EXPECT_LE(QFontMetrics(qFixed->font()).horizontalAdvance(qFixed->text()), qFixed->width());
  form.Hide();
}

// A low radio group, as the print form's row of orientations (35 pixels under a title), still shows
// each button a whole text line tall inside its frame.
TEST(QtPeers, ALowRadioGroupShowsItsButtonsWhole) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(100);
  auto* group = new TRzRadioGroup(&form);
  group->SetParent(&form);
  // 35 pixels high with a caption on top leaves little room. Two columns put both buttons in one
  // row.
  group->SetBounds(8, 8, 145, 35);
  group->SetCaption(L"Print Orientation:");
  group->SetColumns(2);
  group->Items()->Add(L"Portrait");
  group->Items()->Add(L"Landscape");
  form.Show();
  QWidget* frame = WidgetOf(*group);
  ASSERT_NE(frame, nullptr);
  // findChildren searches all descendants, so buttons nested in inner widgets are found too.
  const QList<QRadioButton*> buttons = frame->findChildren<QRadioButton*>();
  ASSERT_EQ(2, buttons.size());
  for (QRadioButton* button : buttons) {
    EXPECT_GE(button->height(), QFontMetrics(button->font()).height()) << button->text().toStdString();
    // Each button must be at least one font line tall and lie wholly inside the group's frame.
    EXPECT_TRUE(frame->rect().contains(button->geometry())) << button->text().toStdString();
  }
  form.Hide();
}

TEST(QtPeers, ClicksAndTypingReachTheComponents) {
  TPanelsForm form(nullptr);
  form.Show();
  auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*form.Edit1));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->insert("ZOVEDEZA.DBF");  // as typed: textEdited fires
  // The component already holds the typed text, with no extra event processing.
  EXPECT_EQ(form.Edit1->Text(), L"ZOVEDEZA.DBF");
  // click() runs Button1Click at once, which appends "clicked: " and the edit's text to the memo.
  qobject_cast<QPushButton*>(WidgetOf(*form.FindComponentAs<TButton>(L"Button1")))->click();
  EXPECT_EQ(form.Memo1->Lines()->Get(0), L"clicked: ZOVEDEZA.DBF");
  auto* memo = qobject_cast<QPlainTextEdit*>(WidgetOf(*form.Memo1));
  EXPECT_EQ(memo->toPlainText(), "clicked: ZOVEDEZA.DBF");
  // ScrollBars = ssVertical gives a scroll bar that is always on, and WordWrap = False gives no
  // wrapping.
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  form.Memo1->Lines()->Add(L"second");
  // Lines added by code reach the widget at once, joined by a newline.
  EXPECT_EQ(memo->toPlainText(), "clicked: ZOVEDEZA.DBF\nsecond");
  // Text flows both ways: a value set by code shows in the widget too.
  form.Edit1->SetText(L"set by code");
  EXPECT_EQ(edit->text(), "set by code");
  // The keyboard goes from the edit to the memo, as their tab order says (past a widget's own parts).
  auto nextAfter = [](QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (next != w && w->isAncestorOf(next)) next = next->nextInFocusChain();
    return next;
  };
  EXPECT_EQ(nextAfter(edit), memo);
  // With tab order 0 the memo comes before the edit in Panel2, so the chain from the memo now
  // leads to the edit.
  form.Memo1->SetTabOrder(0);
  EXPECT_EQ(nextAfter(memo), edit);
  form.Hide();
}

TEST(QtPeers, ExceptionFromAClickGoesToTheExceptionBox) {
  // Dialogs are recorded in dialogs->Shown for the length of this scope.
  TScriptedDialogsScope dialogs;
  TPanelsForm form(nullptr);
  auto* button = form.FindComponentAs<TButton>(L"Button1");
  // Replaces the handler bound from the form text, so the click throws.
  button->OnClick = [](TObject*) { throw Exception(L"Cannot create file"); };
  form.Show();
  qobject_cast<QPushButton*>(WidgetOf(*button))->click();
  // The exception does not escape click(); it is shown in exactly one box.
  ASSERT_EQ(dialogs->Shown.size(), 1u);
  // The box adds a full stop to the message: "Cannot create file" becomes "Cannot create file.".
  EXPECT_EQ(dialogs->Shown[0].Text, L"Cannot create file.");
  form.Hide();
}

TEST(QtPeers, ModalFormRunsUntilAButtonGivesItsResult) {
  // Qt dialogs are put in place for this test, and the previous ones are put back at its end.
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  TForm form(nullptr);
  form.SetCaption(L"Confirm");
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  // A button with a modal result ends ShowModal with that result when clicked.
  ok->SetModalResult(mrOk);
  int shows = 0;
  form.OnShow = [&](TObject*) { ++shows; };
  // Clicked from inside the modal loop, once the form is up.
  QTimer::singleShot(0, [&] { qobject_cast<QPushButton*>(WidgetOf(*ok))->click(); });
  EXPECT_EQ(form.ShowModal(), mrOk);
  // OnShow runs once for the one modal run.
  EXPECT_EQ(shows, 1);
  // The modal run ends with the form hidden.
  EXPECT_FALSE(form.Visible());
  QTimer::singleShot(0, [&] { WidgetOf(form)->close(); });  // the window's close button
  // Closing the window without any button gives mrCancel.
  EXPECT_EQ(form.ShowModal(), mrCancel);
  SetDialogs(std::move(previous));
}

TEST(QtPeers, ClosingTheMainFormWindowEndsTheApplication) {
  // An application of its own, so that its end does not end the other tests' modal runs.
  TApplication app(nullptr);
  // The global Application points to this app for the test and is restored at the end.
  TApplication* saved = Application;
  Application = &app;
  TForm* form = nullptr;
  // CreateForm creates the form and stores it in form. As the first form created, it is the main
  // form whose closing should end app.
  app.CreateForm(form);
  bool closed = false;
  form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  form->Show();
  // close() takes effect at once: OnClose runs and app is terminated with no event processing.
  WidgetOf(*form)->close();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(app.Terminated());
  form->Free();
  Application = saved;
}

TEST(QtPeers, DialogButtonsTabsAndStatusBarShowAndAnswer) {
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(200);
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  tabs->Tabs()->Add(L"Proxy");
  tabs->Tabs()->Add(L"All");
  // TabIndex 1 selects "All"; the tab bar must show it as current.
  tabs->SetTabIndex(1);
  auto* bar = new TStatusBar(&form);
  bar->SetParent(&form);
  bar->Panels()->Add()->SetText(L"Ready");
  auto* buttons = new TRzDialogButtons(&form);
  buttons->SetParent(&form);
  buttons->SetCaptionCancel(L"Annuler");
  int okClicks = 0;
  buttons->OnClickOk = [&](TObject*) { ++okClicks; };
  // All checks run inside the modal loop, since the form is shown only during ShowModal.
  QTimer::singleShot(0, [&] {
    QWidget* panel = WidgetOf(*buttons);
    auto found = panel->findChildren<QPushButton*>();
    ASSERT_EQ(found.size(), 3);
    // Children are found as OK, Cancel, Help; this order is what the checks rely on.
    EXPECT_EQ(found[1]->text(), "Annuler");
    EXPECT_FALSE(found[2]->isVisible());  // no help button by default
    // OK is placed to the left of Cancel.
    EXPECT_LT(found[0]->x(), found[1]->x());
    auto* tabBar = WidgetOf(*tabs)->findChild<QTabBar*>();
    ASSERT_NE(tabBar, nullptr);
    EXPECT_EQ(tabBar->count(), 2);
    EXPECT_EQ(tabBar->currentIndex(), 1);
    tabBar->setCurrentIndex(0);  // the user picks the first tab
    auto sections = WidgetOf(*bar)->findChildren<QLabel*>();
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0]->text(), "Ready");
    WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-qt-dialog.png").c_str());
    // Clicking OK ends the modal run with mrOk and runs OnClickOk once.
    found[0]->click();
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(tabs->TabIndex(), 0);
  SetDialogs(std::move(previous));
}

TEST(QtPeers, CheckingAnItemOfACheckListReachesTheControl) {
  TForm form(nullptr);
  auto* list = new TCheckListBox(&form);
  list->SetParent(&form);
  list->Items()->Add(L"ZOVEDEZA");
  list->Items()->Add(L"TVSTATIO");
  // Set before the form is shown; the widget must show item 1 checked when it is built.
  list->SetChecked(1, true);
  int checks = 0;
  list->OnClickCheck = [&](TObject*) { ++checks; };
  form.Show();
  auto* widget = qobject_cast<QListWidget*>(WidgetOf(*list));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->item(1)->checkState(), Qt::Checked);
  // A check made in the widget updates Checked(0) and fires OnClickCheck exactly once.
  widget->item(0)->setCheckState(Qt::Checked);  // as the user ticks it
  EXPECT_TRUE(list->Checked(0));
  EXPECT_EQ(checks, 1);
  form.Hide();
}

TEST(QtPeers, MainMenuSitsAboveTheClientAreaAndItsItemsClick) {
  TForm form(nullptr);
  int checks = 0;
  // Registered before the form text is read, as its Check1 item names CheckClick.
  form.RegisterMethod(L"CheckClick", TNotifyEvent([&](TObject*) { ++checks; }));
  // Menu = MainMenu1 names a component that is declared later in the same text.
  form.ReadFormFile(
      L"object F: TForm\n  ClientHeight = 100\n  ClientWidth = 200\n  Menu = MainMenu1\n"
      L"  object Panel1: TPanel\n    Left = 0\n    Top = 0\n    Width = 200\n    Height = 41\n  end\n"
      L"  object MainMenu1: TMainMenu\n"
      L"    object File1: TMenuItem\n      Caption = '&File'\n"
      L"      object Check1: TMenuItem\n        Caption = '&Check'\n        OnClick = CheckClick\n      end\n"
      L"      object N1: TMenuItem\n        Caption = '-'\n      end\n"
      L"    end\n  end\nend\n");
  form.Show();
  QWidget* window = WidgetOf(form);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  // The caption keeps its ampersand, which Qt takes as the mnemonic marker.
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 2);
  // A caption of '-' becomes a separator rather than an item.
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  // trigger() runs the item's OnClick at once.
  file->actions()[0]->trigger();
  EXPECT_EQ(checks, 1);
  // The client area keeps its size below the bar: the panel at 0, 0 is not covered.
  QWidget* panel = WidgetOf(*form.FindComponentAs<TPanel>(L"Panel1"));
  // The panel's top, mapped into window coordinates, sits exactly at the bar's height.
  EXPECT_EQ(panel->mapTo(window, QPoint(0, 0)).y(), bar->height());
  // The bar is added above the 100-pixel client height rather than taken out of it.
  EXPECT_EQ(window->height(), 100 + bar->height());
  // A caption changed while shown (a language switch) reaches the bar.
  form.FindComponentAs<TMenuItem>(L"File1")->SetCaption(L"&Fichier");
  // The bar is looked up again, so the new caption is checked on whatever bar the window now
  // holds.
  EXPECT_EQ(window->findChild<QMenuBar*>()->actions()[0]->text(), "&Fichier");
  form.Hide();
}

TEST(QtPeers, ChoosingATabShowsItsSheet) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  auto* first = new TTabSheet(&form);
  first->SetCaption(L"Proxy");
  // Sheets join the page control in the order SetPageControl is called, giving "Proxy" then "All".
  first->SetPageControl(pages);
  auto* second = new TTabSheet(&form);
  second->SetCaption(L"All");
  second->SetPageControl(pages);
  pages->SetActivePage(first);
  form.Show();
  auto* bar = WidgetOf(*pages)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->count(), 2);
  EXPECT_EQ(bar->tabText(1), "All");
  // Choosing the tab in the bar sets ActivePage and shows that sheet, hiding the other.
  bar->setCurrentIndex(1);
  EXPECT_EQ(pages->ActivePage(), second);
  EXPECT_TRUE(WidgetOf(*second)->isVisible());
  EXPECT_FALSE(WidgetOf(*first)->isVisible());
  second->SetCaption(L"Tous");  // a language switch while shown
  EXPECT_EQ(bar->tabText(1), "Tous");
  form.Hide();
}

TEST(QtPeers, ATabControlSetToNoTabShowsNoneChosenUntilATabIsClicked) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(150);
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  for (const wchar_t* tab : {L"Terrain", L"Profile", L"Coverage"}) tabs->Tabs()->Add(tab);
  int changes = 0;
  tabs->OnChange = [&](TObject*) { ++changes; };
  form.Show();
  // Lets the tab bar lay itself out before its tabs are grabbed as pictures.
  QApplication::processEvents();
  auto* bar = WidgetOf(*tabs)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  auto firstTab = [&] { return bar->grab(bar->tabRect(0)).toImage(); };
  // Taken before any SetTabIndex. The first tab is drawn as chosen here by default.
  const QImage chosen = firstTab();
  tabs->SetTabIndex(2);
  const QImage notChosen = firstTab();
  // The two pictures must differ, or the comparisons below would prove nothing.
  ASSERT_FALSE(chosen == notChosen);
  // Goes back to tab 0 first, so that -1 deselects starting from the first tab itself.
  tabs->SetTabIndex(0);
  tabs->SetTabIndex(-1);
  EXPECT_EQ(tabs->TabIndex(), -1);
  EXPECT_TRUE(firstTab() == notChosen) << "the first tab is drawn as not chosen";
  // Earlier SetTabIndex calls may have fired OnChange, so only the click is counted from here.
  changes = 0;
  // A real mouse click on the first tab's centre. Going from -1 to 0 must give exactly one change.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(firstTab() == chosen);
  form.Hide();
}

// A start on a display without a session gets a private runtime folder too, so that Qt has no
// warning to print about it.
TEST(QtPlatform, AStartWithADisplayButNoSessionGetsAPrivateRuntimeFolder) {
  // Both variables are saved and restored at the end; an empty saved value is restored as unset.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedRuntime = runtime ? runtime : "";
  const char* display = std::getenv("DISPLAY");
  const std::string savedDisplay = display ? display : "";
  unsetenv("XDG_RUNTIME_DIR");
  // A display is named but XDG_RUNTIME_DIR is unset, which is the start case this test covers.
  setenv("DISPLAY", ":98", 1);
  PrepareQtPlatform();
  const char* chosen = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(chosen, nullptr);
  struct stat info {};
  ASSERT_EQ(stat(chosen, &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_uid, getuid());
  // Only the owner's read, write and search bits may be set.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  if (savedDisplay.empty()) unsetenv("DISPLAY");
  else setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (savedRuntime.empty()) unsetenv("XDG_RUNTIME_DIR");
  else setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
}
