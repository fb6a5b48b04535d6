#include "platform/qt/QtPeers.h"

#include <functional>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QChildEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/qt/QtGridPeer.h"
#include "platform/qt/QtChart.h"
#include "platform/image/Bitmap.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/RzStatusBar.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }
UnicodeString FromQ(const QString& text) { return UnicodeString(text.toStdWString()); }

// A caption's or hint's line breaks (CR, LF or CR LF) are line breaks on screen.
QString CaptionToQ(const UnicodeString& text) {
  return ToQ(StringReplaceAll(StringReplaceAll(text, L"\r\n", L"\n"), L"\r", L"\n"));
}

// Lines in the widget end in LF, in the memo's text in CR LF.
QString MemoToQ(const UnicodeString& text) { return ToQ(StringReplaceAll(text, L"\r\n", L"\n")); }
UnicodeString MemoFromQ(const QString& text) { return StringReplaceAll(FromQ(text), L"\n", L"\r\n"); }

QColor ToQColor(TColor color) {
  int rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Qt::Alignment ToQAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

QWidget* ParentWidget(const TControl& control) {
  if (!control.Parent()) return nullptr;
  auto* peer = dynamic_cast<TQtPeer*>(control.Parent()->Peer());
  return peer ? peer->Container() : nullptr;
}

// The items of a menu item as actions and sub-menus of a Qt menu; a click runs the item's Click.
template <class M>
void AddMenuItems(M* menu, TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      menu->addSeparator();
    } else if (item->Count() > 0) {
      QMenu* sub = menu->addMenu(ToQ(item->Caption()));
      sub->setEnabled(item->Enabled());
      AddMenuItems(sub, *item);
    } else {
      QAction* action = menu->addAction(ToQ(item->Caption()));
      action->setEnabled(item->Enabled());
      action->setCheckable(item->Checked());
      action->setChecked(item->Checked());
      action->setToolTip(ToQ(item->Hint()));
      QObject::connect(action, &QAction::triggered, [item] { Application->Dispatch(item, [item] { item->Click(); }); });
    }
  }
}

}  // namespace

void PopupQtMenu(TPopupMenu& popup, const QPoint& at) {
  auto* menu = new QMenu;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddMenuItems(menu, *popup.Items());
  menu->popup(at);
}

template <class F>
void TQtPeer::Dispatch(F&& handler) {
  Application->Dispatch(&FControl, std::forward<F>(handler));
}

TQtPeer::TQtPeer(TControl& control, QWidget* widget) : FControl(control), FWidget(widget) {
  if (QWidget* parent = ParentWidget(control)) widget->setParent(parent);
  MarkWidget(widget, &control);
  // A control with a pop-up menu shows it where the user asks for a context menu.
  if (control.PopupMenu()) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
      TPopupMenu* popup = FControl.PopupMenu();
      if (!popup) return;
      QMenu menu;
      AddMenuItems(&menu, *popup->Items());
      menu.exec(FWidget->mapToGlobal(at));
    });
  }
}

TQtPeer::~TQtPeer() {
  if (!FWidget) return;
  MarkWidget(FWidget, nullptr);
  // The widget may be the one whose signal is running right now: let Qt delete it afterwards.
  FWidget->disconnect();
  FWidget->hide();
  FWidget->deleteLater();
}

void TQtPeer::ApplyAll() {
  for (TPeerChange what : {TPeerChange::Bounds, TPeerChange::Text, TPeerChange::Hint, TPeerChange::Enabled,
                           TPeerChange::Font, TPeerChange::Color, TPeerChange::Items, TPeerChange::ItemIndex,
                           TPeerChange::Checked, TPeerChange::ReadOnly, TPeerChange::ScrollBars,
                           TPeerChange::WordWrap, TPeerChange::Alignment, TPeerChange::Style, TPeerChange::Visible})
    Changed(what);
}

void TQtPeer::ApplyColor() {
  QColor color = ToQColor(ShownColor());
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  FWidget->setPalette(palette);
  FWidget->setAutoFillBackground(true);
}

void TQtPeer::ApplyBounds() { FWidget->setGeometry(FControl.Left(), FControl.Top(), FControl.Width(), FControl.Height()); }

void TQtPeer::Changed(TPeerChange what) {
  // Changes the control makes while taking what the user did are in the widget already.
  if (!FWidget || FUpdating) return;
  FUpdating = true;
  switch (what) {
    case TPeerChange::Bounds: ApplyBounds(); break;
    case TPeerChange::Hint: FWidget->setToolTip(FControl.HintShown() ? CaptionToQ(FControl.Hint()) : QString()); break;
    case TPeerChange::Visible: FWidget->setVisible(FControl.Visible()); break;
    case TPeerChange::Enabled: FWidget->setEnabled(FControl.Enabled()); break;
    case TPeerChange::Font: FitText(); break;
    case TPeerChange::Color: ApplyColor(); break;
    case TPeerChange::TabOrder:
      if (auto* winControl = dynamic_cast<TWinControl*>(&FControl)) {
        QWidget* previous = nullptr;
        for (TWinControl* child : winControl->TabList()) {
          auto* peer = dynamic_cast<TQtPeer*>(child->Peer());
          if (!peer || !peer->Widget()) continue;
          if (previous) QWidget::setTabOrder(previous, peer->Widget());
          previous = peer->Widget();
        }
      }
      break;
    default: Apply(what);
  }
  if (what == TPeerChange::Bounds || what == TPeerChange::Text) FitText();
  FUpdating = false;
}

void TQtPeer::FitText() {
  QString text;
  int room = 0;
  const QFont font = ToQFont(*FControl.Font());
  const QFont shown = TextToFit(text, room) ? FittedFont(font, text, room) : font;
  if (FWidget->font() != shown) FWidget->setFont(shown);
}

QFont FittedFont(QFont font, const QString& text, int room) {
  constexpr int kNarrowest = 75;  // percent of the normal width
  QString plain = text;
  plain.remove(QLatin1Char('&'));  // mnemonic markers take no room
  const int needed = QFontMetrics(font).horizontalAdvance(plain);
  if (plain.isEmpty() || room <= 0 || needed <= room) return font;
  // Stretched fonts do not scale exactly: narrow on until the text fits or the limit is reached.
  for (int stretch = std::max(kNarrowest, room * 100 / needed); ; --stretch) {
    font.setStretch(stretch);
    if (stretch <= kNarrowest || QFontMetrics(font).horizontalAdvance(plain) <= room) return font;
  }
}

namespace {

// What a button takes beside its text: frame and margins, or indicator and spacing.
int ButtonChrome(const QAbstractButton& button) {
  if (qobject_cast<const QPushButton*>(&button)) {
    // A push button's size hint has a smallest width of its own: ask the style about an empty one.
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button).width();
  }
  return button.sizeHint().width() - button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
}

// A button's caption has the control's width less the button's own chrome.
bool ButtonTextToFit(const QAbstractButton& button, const TControl& control, QString& text, int& room) {
  text = button.text();
  room = control.Width() - ButtonChrome(button);
  return true;
}

}  // namespace

// ---- forms ----

class TFormWidget : public QWidget {
public:
  explicit TFormWidget(TFormPeer& peer) : FPeer(&peer) {}
  // The peer is going; Qt deletes the window a little later and may still send it events.
  void Detach() { FPeer = nullptr; }

protected:
  void closeEvent(QCloseEvent* event) override {
    // The form decides (OnCloseQuery, OnClose); its peer goes away when it hides.
    event->ignore();
    if (FPeer) FPeer->Dispatch([form = &FPeer->FForm] { form->Close(); });
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Report();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    Report();
  }

private:
  void Report() {
    if (!FPeer || FPeer->FUpdating || !isVisible()) return;
    TCustomForm& form = FPeer->FForm;
    int menuHeight = FPeer->MenuHeight();
    int clientHeight = height() - menuHeight;
    FPeer->FClient->setGeometry(0, menuHeight, width(), clientHeight);
    if (FPeer->FMenuBar) FPeer->FMenuBar->setGeometry(0, 0, width(), menuHeight);
    form.UpdateBoundsFromPeer(x(), y(), width() + form.WindowFrameWidth(), clientHeight + form.WindowFrameHeight());
  }
  TFormPeer* FPeer;
};

TFormPeer::TFormPeer(TCustomForm& form)
    : TQtPeer(form, new TFormWidget(*this)), FForm(form), FClient(new QWidget(FWidget)) {
  BuildMenuBar();
}

int TFormPeer::MenuHeight() const { return FMenuBar ? FMenuBar->sizeHint().height() : 0; }

void TFormPeer::BuildMenuBar() {
  if (FMenuBar) {
    // A menu item's handler that renames items runs inside the old bar: Qt deletes it afterwards.
    FMenuBar->hide();
    FMenuBar->setParent(nullptr);
    FMenuBar->deleteLater();
    FMenuBar = nullptr;
  }
  if (!FForm.Menu()) return;
  FMenuBar = new QMenuBar(FWidget);
  AddMenuItems(FMenuBar, *FForm.Menu()->Items());
  FMenuBar->show();
}

TFormPeer::~TFormPeer() {
  if (FModalLoop) FModalLoop->quit();
  if (FWidget) static_cast<TFormWidget*>(FWidget.data())->Detach();
}

void TFormPeer::ApplyBounds() {
  int left = FForm.Left(), top = FForm.Top();
  if (FForm.Position() == poScreenCenter || FForm.Position() == poDesktopCenter ||
      FForm.Position() == poMainFormCenter || FForm.Position() == poOwnerFormCenter) {
    left = (Screen->Width() - FForm.Width()) / 2;
    top = (Screen->Height() - FForm.Height()) / 2;
  }
  // A form placed by default goes where the window system puts new windows.
  if (FForm.Position() != poDefault && FForm.Position() != poDefaultPosOnly) FWidget->move(left, top);
  // The menu bar takes room above the client area, as the window's frame does on the original.
  int menuHeight = MenuHeight();
  FWidget->resize(FForm.ClientWidth(), FForm.ClientHeight() + menuHeight);
  if (FMenuBar) FMenuBar->setGeometry(0, 0, FForm.ClientWidth(), menuHeight);
  FClient->setGeometry(0, menuHeight, FForm.ClientWidth(), FForm.ClientHeight());
  // The form's smallest size holds for the user's resizing too.
  const TSizeConstraints& limits = *FForm.Constraints();
  FWidget->setMinimumSize(std::max(0, limits.MinWidth() - FForm.WindowFrameWidth()),
                          limits.MinHeight() > 0 ? std::max(0, limits.MinHeight() - FForm.WindowFrameHeight() + menuHeight) : 0);
}

void TFormPeer::Apply(TPeerChange what) {
  if (what == TPeerChange::Text) FWidget->setWindowTitle(ToQ(FForm.Caption()));
  if (what == TPeerChange::Items) {
    BuildMenuBar();
    ApplyBounds();
  }
  if (what == TPeerChange::ModalResult && FModalLoop && FForm.ModalResult() != mrNone) FModalLoop->quit();
}

void TFormPeer::RunModal() {
  FWidget->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  FModalLoop = &loop;
  // Hiding ends the run too (the form's peer goes away then, and its destructor quits the loop).
  if (FForm.ModalResult() == mrNone && FForm.Visible() && !Application->Terminated()) loop.exec();
  FModalLoop = nullptr;
}

// ---- the other kinds ----

namespace {

template <class W>
class TTypedPeer : public TQtPeer {
public:
  TTypedPeer(TControl& control, W* widget) : TQtPeer(control, widget), FTyped(widget) {}

protected:
  W* Typed() const { return FTyped; }
  W* FTyped;
};

// Panels show their caption in the middle of a raised frame; a QLabel is a frame with a text.
class TPanelPeer : public TTypedPeer<QLabel> {
public:
  explicit TPanelPeer(TCustomPanel& panel) : TTypedPeer(panel, new QLabel), FPanel(panel) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FPanel.Caption()));
    if (what == TPeerChange::Alignment) FTyped->setAlignment(ToQAlignment(FPanel.Alignment()));
    if (what == TPeerChange::Style) {
      int shadow = FPanel.BevelOuter() == bvLowered ? QFrame::Sunken : QFrame::Raised;
      FTyped->setFrameStyle(FPanel.BevelOuter() == bvNone ? QFrame::NoFrame : (QFrame::Panel | shadow));
    }
  }

private:
  TCustomPanel& FPanel;
};

class TLabelPeer : public TTypedPeer<QLabel> {
public:
  explicit TLabelPeer(TCustomLabel& label) : TTypedPeer(label, new QLabel), FLabel(label) {}

protected:
  // A label sized to its text where it was designed may need more room in the fonts of this system:
  // it grows away from the side it is aligned to, as its text does.
  void ApplyBounds() override {
    int width = FLabel.Width(), left = FLabel.Left();
    if (FLabel.AutoSize() && !FLabel.WordWrap()) width = std::max(width, FTyped->sizeHint().width());
    if (FLabel.Alignment() == taRightJustify) left -= width - FLabel.Width();
    if (FLabel.Alignment() == taCenter) left -= (width - FLabel.Width()) / 2;
    FTyped->setGeometry(left, FLabel.Top(), width, FLabel.Height());
  }
  // Its own width, where a label sized to its text at design keeps it (condensed a little: it may sit
  // close to its neighbours); a longer text grows up to the parent's edges.
  bool TextToFit(QString& text, int& room) const override {
    if (FLabel.WordWrap()) return false;
    text = FTyped->text();
    room = FLabel.Width();
    const int needed = QFontMetrics(ToQFont(*FLabel.Font())).horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    if (FLabel.AutoSize() && FLabel.Parent() && needed * 3 / 4 > room) {
      const int parentWidth = FLabel.Parent()->ClientWidth();
      const int right = FLabel.Left() + FLabel.Width();
      room = FLabel.Alignment() == taRightJustify ? right
             : FLabel.Alignment() == taCenter      ? FLabel.Width() + 2 * std::min(FLabel.Left(), parentWidth - right)
                                                   : parentWidth - FLabel.Left();
    }
    room -= FTyped->contentsMargins().left() + FTyped->contentsMargins().right();
    return true;
  }
  void FitText() override {
    TQtPeer::FitText();
    ApplyBounds();
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) {
      FTyped->setText(CaptionToQ(FLabel.Caption()));
      ApplyBounds();
    }
    if (what == TPeerChange::WordWrap) FTyped->setWordWrap(FLabel.WordWrap());
    if (what == TPeerChange::Alignment) {
      Qt::Alignment horizontal = ToQAlignment(FLabel.Alignment()) & Qt::AlignHorizontal_Mask;
      FTyped->setAlignment(horizontal | Qt::AlignTop);
    }
  }

private:
  TCustomLabel& FLabel;
};

// Every kind of push button: the original's own, the third-party ones, speed and tool buttons.
class TButtonPeer : public TTypedPeer<QPushButton> {
public:
  explicit TButtonPeer(TControl& button) : TTypedPeer(button, new QPushButton) {
    QObject::connect(FTyped, &QPushButton::clicked, [this] { Dispatch([this] { FControl.Click(); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FControl.Caption()));
  }
  bool TextToFit(QString& text, int& room) const override { return ButtonTextToFit(*FTyped, FControl, text, room); }
};

// A caption in a box of its own (a status bar's pane).
class TCaptionPeer : public TTypedPeer<QLabel> {
public:
  explicit TCaptionPeer(TControl& control) : TTypedPeer(control, new QLabel) {
    FTyped->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(ToQ(FControl.Caption()));
  }
  bool TextToFit(QString& text, int& room) const override {
    text = FTyped->text();
    room = FTyped->contentsRect().width() - 4;
    return true;
  }
};

class TCheckBoxPeer : public TTypedPeer<QCheckBox> {
public:
  explicit TCheckBoxPeer(TCheckBox& box) : TTypedPeer(box, new QCheckBox), FBox(box) {
    QObject::connect(FTyped, &QCheckBox::clicked, [this] { Dispatch([this] { FBox.Toggle(); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FBox.Caption()));
    if (what == TPeerChange::Checked) {
      FTyped->setTristate(FBox.AllowGrayed());
      FTyped->setCheckState(FBox.State() == cbChecked   ? Qt::Checked
                            : FBox.State() == cbGrayed ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
    }
  }
  bool TextToFit(QString& text, int& room) const override { return ButtonTextToFit(*FTyped, FControl, text, room); }

private:
  TCheckBox& FBox;
};

class TRadioButtonPeer : public TTypedPeer<QRadioButton> {
public:
  explicit TRadioButtonPeer(TRadioButton& button) : TTypedPeer(button, new QRadioButton), FButton(button) {
    // The control unchecks its siblings itself.
    FTyped->setAutoExclusive(false);
    QObject::connect(FTyped, &QRadioButton::clicked, [this] { Dispatch([this] { FButton.SetChecked(true); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FButton.Caption()));
    if (what == TPeerChange::Checked) FTyped->setChecked(FButton.Checked());
  }
  bool TextToFit(QString& text, int& room) const override { return ButtonTextToFit(*FTyped, FControl, text, room); }

private:
  TRadioButton& FButton;
};

// A line edit that tells its peer when a click has just brought the focus to it.
class TEditWidget : public QLineEdit {
public:
  std::function<void()> OnEnteringPress;

protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    FEnteringByMouse = event->reason() == Qt::MouseFocusReason;
  }
  void mousePressEvent(QMouseEvent* event) override {
    bool entering = FEnteringByMouse;
    FEnteringByMouse = false;
    if (entering && OnEnteringPress) OnEnteringPress();
    else QLineEdit::mousePressEvent(event);
  }

private:
  bool FEnteringByMouse = false;
};

// Edits of the kinds that keep their caret and selection (TRzCustomEdit) share them with the widget:
// the user's moves reach the edit, and the edit's (entering selects) show in the widget.
class TEditPeer : public TTypedPeer<QLineEdit> {
public:
  explicit TEditPeer(TCustomEdit& edit)
      : TTypedPeer(edit, new TEditWidget), FEdit(edit), FRzEdit(dynamic_cast<TRzCustomEdit*>(&edit)) {
    QObject::connect(FTyped, &QLineEdit::textEdited, [this](const QString& text) {
      Dispatch([&] {
        if (!FRzEdit) FEdit.UpdateTextFromPeer(FromQ(text));
        else FRzEdit->UpdateTextFromPeer(FromQ(text), WidgetSelStart(), WidgetSelLength());
      });
    });
    if (!FRzEdit) return;
    auto report = [this] {
      if (!FUpdating) FRzEdit->UpdateSelectionFromPeer(WidgetSelStart(), WidgetSelLength());
    };
    QObject::connect(FTyped, &QLineEdit::selectionChanged, report);
    QObject::connect(FTyped, &QLineEdit::cursorPositionChanged, report);
    // The click that enters the edit does not place the caret: the edit's entering chose the
    // selection already (all of it, for an edit that selects on entry).
    static_cast<TEditWidget*>(FTyped)->OnEnteringPress = [this] { Changed(TPeerChange::Selection); };
  }

protected:
  TColor ShownColor() const override {
    return FRzEdit ? FRzEdit->ShownColor(FTyped->hasFocus()) : FEdit.Color();
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) {
      FTyped->setText(ToQ(FEdit.Text()));
      what = TPeerChange::Selection;
    }
    if (what == TPeerChange::Selection && FRzEdit) {
      // The caret ends where the selection ends, as on the original platform.
      if (FRzEdit->SelLength() > 0) FTyped->setSelection(FRzEdit->SelStart(), FRzEdit->SelLength());
      else FTyped->setCursorPosition(FRzEdit->SelStart());
    }
    if (what == TPeerChange::ReadOnly) {
      FTyped->setReadOnly(FEdit.ReadOnly());
      ApplyColor();
    }
    if (what == TPeerChange::Style) FTyped->setEchoMode(FEdit.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
  }
  void FocusChanged() override { ApplyColor(); }

private:
  int WidgetSelStart() const { return FTyped->hasSelectedText() ? FTyped->selectionStart() : FTyped->cursorPosition(); }
  int WidgetSelLength() const { return FTyped->hasSelectedText() ? static_cast<int>(FTyped->selectedText().length()) : 0; }

  TCustomEdit& FEdit;
  TRzCustomEdit* FRzEdit;
};

class TMemoPeer : public TTypedPeer<QPlainTextEdit> {
public:
  explicit TMemoPeer(TCustomMemo& memo) : TTypedPeer(memo, new QPlainTextEdit), FMemo(memo) {
    QObject::connect(FTyped, &QPlainTextEdit::textChanged, [this] {
      if (!FUpdating) Dispatch([this] { FMemo.UpdateTextFromPeer(MemoFromQ(FTyped->toPlainText())); });
    });
  }

protected:
  void Apply(TPeerChange what) override {
    // The lines show from the first, with the caret before it, as after the original's loading.
    if (what == TPeerChange::Text) FTyped->setPlainText(MemoToQ(FMemo.Text()));
    if (what == TPeerChange::ReadOnly) FTyped->setReadOnly(FMemo.ReadOnly());
    if (what == TPeerChange::WordWrap)
      FTyped->setLineWrapMode(FMemo.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (what == TPeerChange::ScrollBars) {
      TScrollStyle s = FMemo.ScrollBars();
      bool vertical = s == ssVertical || s == ssBoth;
      bool horizontal = s == ssHorizontal || s == ssBoth;
      FTyped->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      FTyped->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
  }

private:
  TCustomMemo& FMemo;
};

// A rich edit on a QTextEdit: typed text takes the colour of SelAttributes, and each caret move is
// reported with its line and column.
class TRichEditPeer : public TTypedPeer<QTextEdit> {
public:
  explicit TRichEditPeer(TCustomRichEdit& edit) : TTypedPeer(edit, new QTextEdit), FEdit(edit) {
    FTyped->setAcceptRichText(false);
    QObject::connect(FTyped, &QTextEdit::textChanged, [this] {
      if (!FUpdating) Dispatch([this] { FEdit.UpdateTextFromPeer(MemoFromQ(FTyped->toPlainText())); });
    });
    QObject::connect(FTyped, &QTextEdit::cursorPositionChanged, [this] {
      if (FUpdating) return;
      const QTextCursor cursor = FTyped->textCursor();
      Dispatch([this, cursor] { FEdit.UpdateCaretFromPeer(cursor.blockNumber(), cursor.positionInBlock()); });
    });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text && MemoFromQ(FTyped->toPlainText()) != FEdit.Text())
      FTyped->setPlainText(MemoToQ(FEdit.Text()));
    if (what == TPeerChange::ReadOnly) FTyped->setReadOnly(FEdit.ReadOnly());
    if (what == TPeerChange::Style) FTyped->setTextColor(ToQColor(FEdit.SelAttributes()->Color()));
    if (what == TPeerChange::ScrollBars) {
      TScrollStyle s = FEdit.ScrollBars();
      FTyped->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
      FTyped->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAsNeeded);
    }
  }

private:
  TCustomRichEdit& FEdit;
};

// An image control: its picture painted where the control's settings place it.
class TImageWidget : public QWidget {
public:
  explicit TImageWidget(TImage& image) : FImage(image) {}

protected:
  void paintEvent(QPaintEvent*) override {
    auto* bitmap = dynamic_cast<const TBitmap*>(FImage.Picture()->Graphic());
    if (!bitmap || bitmap->Empty()) return;
    const TImage::TPlacement p = FImage.PicturePlacement();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(p.Left, p.Top, p.Width, p.Height), bitmap->Image());
  }

private:
  TImage& FImage;
};

class TImagePeer : public TTypedPeer<TImageWidget> {
public:
  explicit TImagePeer(TImage& image) : TTypedPeer(image, new TImageWidget(image)) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Style) FTyped->update();
  }
};

class TListBoxPeer : public TTypedPeer<QListWidget> {
public:
  explicit TListBoxPeer(TCustomListBox& list) : TTypedPeer(list, new QListWidget), FList(list) {
    QObject::connect(FTyped, &QListWidget::currentRowChanged, [this](int row) {
      if (!FUpdating) Dispatch([&] { FList.UpdateItemIndexFromPeer(row); });
    });
    QObject::connect(FTyped, &QListWidget::itemClicked, [this] { Dispatch([this] { FList.Click(); }); });
    if (auto* checkList = dynamic_cast<TCheckListBox*>(&FList))
      QObject::connect(FTyped, &QListWidget::itemChanged, [this, checkList](QListWidgetItem* item) {
        if (FUpdating) return;
        int row = FTyped->row(item);
        bool checked = item->checkState() == Qt::Checked;
        Dispatch([&] {
          FUpdating = true;  // the box shows it already
          checkList->SetChecked(row, checked);
          FUpdating = false;
          if (checkList->OnClickCheck) checkList->OnClickCheck(checkList);
        });
      });
  }

protected:
  void Apply(TPeerChange what) override {
    auto* checkList = dynamic_cast<TCheckListBox*>(&FList);
    if (what == TPeerChange::Items || what == TPeerChange::Checked) {
      FTyped->clear();
      for (int i = 0; i < FList.Items()->Count(); ++i) {
        auto* item = new QListWidgetItem(ToQ(FList.Items()->Get(i)), FTyped);
        if (checkList) item->setCheckState(checkList->Checked(i) ? Qt::Checked : Qt::Unchecked);
      }
      FTyped->setCurrentRow(FList.ItemIndex());
    }
    if (what == TPeerChange::ItemIndex) FTyped->setCurrentRow(FList.ItemIndex());
  }

private:
  TCustomListBox& FList;
};

class TComboBoxPeer : public TTypedPeer<QComboBox> {
public:
  explicit TComboBoxPeer(TCustomComboBox& combo) : TTypedPeer(combo, new QComboBox), FCombo(combo) {
    QObject::connect(FTyped, &QComboBox::activated,
                     [this](int index) { Dispatch([&] { FCombo.UpdateItemIndexFromPeer(index); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Style) {
      FTyped->setEditable(FCombo.Style() == csDropDown || FCombo.Style() == csSimple);
      what = TPeerChange::Items;
    }
    if (what == TPeerChange::Items) {
      FTyped->clear();
      for (int i = 0; i < FCombo.Items()->Count(); ++i) FTyped->addItem(ToQ(FCombo.Items()->Get(i)));
    }
    if (what == TPeerChange::Items || what == TPeerChange::ItemIndex) FTyped->setCurrentIndex(FCombo.ItemIndex());
    if (what == TPeerChange::Text && FTyped->isEditable()) FTyped->setEditText(ToQ(FCombo.Text()));
  }

private:
  TCustomComboBox& FCombo;
};

// A static text shows its caption as a label does.
class TStaticTextPeer : public TTypedPeer<QLabel> {
public:
  explicit TStaticTextPeer(TControl& text) : TTypedPeer(text, new QLabel) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(ToQ(FControl.Caption()));
  }
};

class TGroupBoxPeer : public TTypedPeer<QGroupBox> {
public:
  explicit TGroupBoxPeer(TControl& box) : TTypedPeer(box, new QGroupBox) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setTitle(CaptionToQ(FControl.Caption()));
  }
};

// What an item group shows and hands back: its items' texts, how many columns they take, which
// are chosen, and what a click on one does.
struct TGroupItems {
  std::function<std::vector<UnicodeString>()> Texts;
  std::function<int()> Columns = [] { return 1; };
  std::function<bool(int)> Chosen = [](int) { return false; };
  std::function<void(int, bool)> Click;
  std::function<QAbstractButton*(const QString&, QWidget*)> MakeButton;
  bool Arrows = false;  // arrow keys move the choice (radio buttons)
};

// Radio groups, check groups and the groups of a group bar: a button per item inside a titled
// frame; the control keeps which ones are chosen.
class TItemGroupPeer : public TGroupBoxPeer {
public:
  TItemGroupPeer(TControl& group, TGroupItems items) : TGroupBoxPeer(group), FItems(std::move(items)) {}

protected:
  void Apply(TPeerChange what) override {
    TGroupBoxPeer::Apply(what);
    if (what == TPeerChange::Items) {
      for (QAbstractButton* b : FButtons) delete b;
      FButtons.clear();
      std::vector<UnicodeString> texts = FItems.Texts();
      int count = static_cast<int>(texts.size());
      int columns = std::max(1, FItems.Columns());
      int rows = (count + columns - 1) / columns;
      int cellWidth = (FControl.Width() - 16) / columns;
      int cellHeight = rows ? (FControl.Height() - 24) / rows : 0;
      for (int i = 0; i < count; ++i) {
        QAbstractButton* button = FItems.MakeButton(ToQ(texts[static_cast<size_t>(i)]), FTyped);
        button->setAutoExclusive(false);
        button->setGeometry(8 + (i / rows) * cellWidth, 18 + (i % rows) * cellHeight, cellWidth, cellHeight);
        button->setFont(FittedFont(FTyped->font(), button->text(), cellWidth - ButtonChrome(*button)));
        button->show();
        if (FItems.Arrows) button->installEventFilter(&FArrowKeys);
        QObject::connect(button, &QAbstractButton::clicked,
                         [this, i, button](bool checked) {
                           // The chosen radio button stays chosen when clicked again.
                           if (!checked && qobject_cast<QRadioButton*>(button)) button->setChecked(true);
                           Dispatch([this, i, checked] { FItems.Click(i, checked); });
                         });
        FButtons.push_back(button);
      }
      what = TPeerChange::ItemIndex;
    }
    if (what == TPeerChange::ItemIndex || what == TPeerChange::Checked) {
      for (size_t i = 0; i < FButtons.size(); ++i) FButtons[i]->setChecked(FItems.Chosen(static_cast<int>(i)));
      if (FItems.Arrows) FocusChosen(false);
    }
  }

private:
  // The focus given to the group goes to its chosen button (the first when none is).
  void FocusChosen(bool now) {
    QAbstractButton* target = FButtons.empty() ? nullptr : FButtons.front();
    for (size_t i = 0; i < FButtons.size(); ++i)
      if (FItems.Chosen(static_cast<int>(i))) target = FButtons[i];
    FTyped->setFocusProxy(target);
    if (now && target) target->setFocus(Qt::OtherFocusReason);
  }
  // Arrow keys choose the previous or next item, as in a group of radio buttons.
  class TArrowKeys : public QObject {
  public:
    explicit TArrowKeys(TItemGroupPeer& peer) : FPeer(peer) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(event)->key();
      const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : key == Qt::Key_Down || key == Qt::Key_Right ? 1 : 0;
      const auto at = std::find(FPeer.FButtons.begin(), FPeer.FButtons.end(), watched);
      if (step == 0 || at == FPeer.FButtons.end()) return false;
      const int next = static_cast<int>(at - FPeer.FButtons.begin()) + step;
      if (next < 0 || next >= static_cast<int>(FPeer.FButtons.size())) return true;
      FPeer.Dispatch([this, next] { FPeer.FItems.Click(next, true); });
      FPeer.FocusChosen(true);
      return true;
    }

  private:
    TItemGroupPeer& FPeer;
  };

  TGroupItems FItems;
  std::vector<QAbstractButton*> FButtons;
  TArrowKeys FArrowKeys{*this};
};

template <class B>
QAbstractButton* MakeItemButton(const QString& text, QWidget* parent) {
  return new B(text, parent);
}

std::vector<UnicodeString> LinesOf(const TStrings& lines) {
  std::vector<UnicodeString> result;
  for (int i = 0; i < lines.Count(); ++i) result.push_back(lines.Get(i));
  return result;
}

// One radio button per item; a click chooses it.
template <class G>
TGroupItems RadioItems(G& group) {
  return {[&group] { return LinesOf(*group.Items()); }, [] { return 1; },
          [&group](int i) { return i == group.ItemIndex(); }, [&group](int i, bool) { group.SetItemIndex(i); },
          MakeItemButton<QRadioButton>, true};
}

// The children's widgets sit on a page as large as they reach; the scroll area shows a window of it.
class TScrolledPage : public QWidget {
protected:
  void childEvent(QChildEvent* event) override {
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    Fit();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show ||
        event->type() == QEvent::Hide)
      Fit();
    return QWidget::eventFilter(watched, event);
  }

private:
  void Fit() {
    const QRect reach = childrenRect();
    resize(std::max(0, reach.right() + 1), std::max(0, reach.bottom() + 1));
  }
};

class TScrollBoxPeer : public TTypedPeer<QScrollArea> {
public:
  explicit TScrollBoxPeer(TScrollBox& box) : TTypedPeer(box, new QScrollArea), FPage(new TScrolledPage) {
    FTyped->setWidget(FPage);  // the area owns it
    FTyped->setWidgetResizable(false);
  }
  QWidget* Container() const override { return FPage; }

private:
  TScrolledPage* FPage;
};

// OK, Cancel and Help at the right end of the panel, each with its caption and width.
class TDialogButtonsPeer : public TQtPeer {
public:
  explicit TDialogButtonsPeer(TRzDialogButtons& panel) : TQtPeer(panel, new QWidget), FPanel(panel) {
    for (int index = 1; index <= 3; ++index) {
      auto* button = new QPushButton(FWidget);
      QObject::connect(button, &QPushButton::clicked, [this, index] { Dispatch([this, index] { FPanel.ClickButton(index); }); });
      FButtons[index - 1] = button;
    }
  }

protected:
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    Apply(TPeerChange::Items);
  }
  void Apply(TPeerChange what) override {
    if (what != TPeerChange::Items) return;
    int right = FPanel.Width() - 8;
    for (int index = 3; index >= 1; --index) {
      QPushButton* button = FButtons[index - 1];
      button->setText(ToQ(FPanel.ButtonCaption(index)));
      button->setVisible(FPanel.ButtonShown(index));
      if (!FPanel.ButtonShown(index)) continue;
      right -= FPanel.ButtonWidth(index);
      button->setGeometry(right, (FPanel.Height() - 25) / 2, FPanel.ButtonWidth(index), 25);
      right -= 8;
    }
  }

private:
  TRzDialogButtons& FPanel;
  QPushButton* FButtons[3] = {};
};

// Tabs along the top of a container; the control keeps which one is chosen. A page control's sheets
// sit in a frame below the tabs (sheetTop: where the frame starts; none for a tab control).
class TTabsPeer : public TQtPeer {
public:
  TTabsPeer(TControl& control, std::function<std::vector<UnicodeString>()> tabs, std::function<int()> index,
            std::function<void(int)> choose, int sheetTop = -1)
      : TQtPeer(control, new QWidget), FBar(new QTabBar(FWidget)), FTabs(std::move(tabs)), FIndex(std::move(index)),
        FSheetTop(sheetTop) {
    FBar->setExpanding(false);  // tabs as wide as their captions, from the left
    if (FSheetTop >= 0) {
      FFrame = new QFrame(FWidget);
      FFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
      FFrame->lower();  // under the sheets and the tabs
    }
    QObject::connect(FBar, &QTabBar::currentChanged, [this, choose](int i) {
      if (!FUpdating) Dispatch([&] { choose(i); });
    });
  }

protected:
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    FBar->setGeometry(0, 0, FControl.Width(), FBar->sizeHint().height());
    if (FFrame) FFrame->setGeometry(0, FSheetTop, FControl.Width(), std::max(0, FControl.Height() - FSheetTop));
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Items) {
      while (FBar->count() > 0) FBar->removeTab(0);
      for (const UnicodeString& tab : FTabs()) FBar->addTab(ToQ(tab));
      ApplyBounds();  // the bar's height comes with its tabs
      what = TPeerChange::ItemIndex;
    }
    if (what == TPeerChange::ItemIndex) FBar->setCurrentIndex(FIndex());
  }

private:
  QTabBar* FBar;
  QFrame* FFrame = nullptr;
  std::function<std::vector<UnicodeString>()> FTabs;
  std::function<int()> FIndex;
  int FSheetTop;
};

// The simple text, or one section per panel at its width.
class TStatusBarPeer : public TQtPeer {
public:
  explicit TStatusBarPeer(TStatusBar& bar) : TQtPeer(bar, new QWidget), FBar(bar) {}

protected:
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    Apply(TPeerChange::Items);
  }
  void Apply(TPeerChange what) override {
    if (what != TPeerChange::Items && what != TPeerChange::Text) return;
    for (QLabel* l : FSections) delete l;
    FSections.clear();
    auto add = [&](const UnicodeString& text, int left, int width) {
      auto* label = new QLabel(ToQ(text), FWidget);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setGeometry(left, 0, width, FBar.Height());
      label->setFont(FittedFont(FWidget->font(), label->text(), label->contentsRect().width() - 4));
      label->show();
      FSections.push_back(label);
    };
    if (FBar.SimplePanel() || FBar.Panels()->Count() == 0) {
      add(FBar.SimpleText(), 0, FBar.Width());
      return;
    }
    int left = 0;
    for (int i = 0; i < FBar.Panels()->Count(); ++i) {
      TStatusPanel* panel = FBar.Panels()->Items(i);
      // The last panel takes the rest of the bar.
      int width = i + 1 == FBar.Panels()->Count() ? std::max(0, FBar.Width() - left) : panel->Width();
      add(panel->Text(), left, width);
      left += width;
    }
  }

private:
  TStatusBar& FBar;
  std::vector<QLabel*> FSections;
};

// A check box per item, each checked or not.
TGroupItems CheckItems(TRzCustomCheckGroup& group) {
  return {[&group] { return LinesOf(*group.Items()); }, [] { return 1; },
          [&group](int i) { return group.ItemChecked(i); },
          [&group](int i, bool checked) { group.SetItemChecked(i, checked); }, MakeItemButton<QCheckBox>};
}

// The items of a group bar's group, each a flat button with its caption.
TGroupItems GroupBarItems(TRzGroup& group) {
  return {[&group] {
            std::vector<UnicodeString> captions;
            for (int i = 0; i < group.Items()->Count(); ++i) captions.push_back(group.Items()->Items(i)->Caption());
            return captions;
          },
          [] { return 1; }, [](int) { return false; }, [](int, bool) {},
          [](const QString& text, QWidget* parent) -> QAbstractButton* {
            auto* button = new QPushButton(text, parent);
            button->setFlat(true);
            return button;
          }};
}

}  // namespace

namespace {
std::vector<TQtPeerMaker>& PeerMakers() {
  static std::vector<TQtPeerMaker> makers;
  return makers;
}
}  // namespace

void RegisterQtPeerMaker(TQtPeerMaker maker) {
  auto& makers = PeerMakers();
  if (std::find(makers.begin(), makers.end(), maker) == makers.end()) makers.push_back(maker);
}

std::unique_ptr<TQtPeer> MakeQtPeer(TControl& control) {
  std::unique_ptr<TQtPeer> peer;
  for (TQtPeerMaker maker : PeerMakers())
    if ((peer = maker(control))) {
      peer->ApplyAll();
      return peer;
    }
  if (auto* form = dynamic_cast<TCustomForm*>(&control)) peer = std::make_unique<TFormPeer>(*form);
  else if (auto* chart = dynamic_cast<TCustomChart*>(&control)) peer = MakeChartPeer(*chart);
  else if (auto* buttons = dynamic_cast<TRzDialogButtons*>(&control)) peer = std::make_unique<TDialogButtonsPeer>(*buttons);
  else if (auto* panel = dynamic_cast<TCustomPanel*>(&control)) peer = std::make_unique<TPanelPeer>(*panel);
  else if (auto* tabs = dynamic_cast<TTabControl*>(&control))
    peer = std::make_unique<TTabsPeer>(
        control, [tabs] { return LinesOf(*tabs->Tabs()); }, [tabs] { return tabs->TabIndex(); },
        [tabs](int i) { tabs->SetTabIndex(i); });
  else if (auto* rzTabs = dynamic_cast<TRzTabControl*>(&control))
    peer = std::make_unique<TTabsPeer>(
        control,
        [rzTabs] {
          std::vector<UnicodeString> captions;
          for (int i = 0; i < rzTabs->Tabs()->Count(); ++i) captions.push_back(rzTabs->Tabs()->Items(i)->Caption());
          return captions;
        },
        [rzTabs] { return rzTabs->TabIndex(); }, [rzTabs](int i) { rzTabs->SetTabIndex(i); });
  else if (auto* pages = dynamic_cast<TPageControl*>(&control))
    peer = std::make_unique<TTabsPeer>(
        control,
        [pages] {
          std::vector<UnicodeString> captions;
          for (int i = 0; i < pages->PageCount(); ++i) captions.push_back(pages->Pages(i)->Caption());
          return captions;
        },
        [pages] { return pages->ActivePageIndex(); },
        [pages](int i) { pages->SetActivePage(i >= 0 && i < pages->PageCount() ? pages->Pages(i) : nullptr); },
        TPageControl::TabHeight);
  else if (auto* bar = dynamic_cast<TStatusBar*>(&control)) peer = std::make_unique<TStatusBarPeer>(*bar);
  else if (auto* scrollBox = dynamic_cast<TScrollBox*>(&control)) peer = std::make_unique<TScrollBoxPeer>(*scrollBox);
  else if (auto* group = dynamic_cast<TCustomRadioGroup*>(&control)) {
    TGroupItems items = RadioItems(*group);
    items.Columns = [group] { return group->Columns(); };
    peer = std::make_unique<TItemGroupPeer>(control, std::move(items));
  } else if (auto* rzGroup = dynamic_cast<TRzCustomRadioGroup*>(&control)) {
    TGroupItems items = RadioItems(*rzGroup);
    items.Columns = [rzGroup] { return rzGroup->Columns(); };
    peer = std::make_unique<TItemGroupPeer>(control, std::move(items));
  } else if (auto* grid = dynamic_cast<TStringGrid*>(&control))
    peer = MakeStringGridPeer(*grid);
  else if (auto* checkGroup = dynamic_cast<TRzCustomCheckGroup*>(&control))
    peer = std::make_unique<TItemGroupPeer>(control, CheckItems(*checkGroup));
  else if (auto* barGroup = dynamic_cast<TRzGroup*>(&control))
    peer = std::make_unique<TItemGroupPeer>(control, GroupBarItems(*barGroup));
  else if (dynamic_cast<TCustomGroupBox*>(&control)) peer = std::make_unique<TGroupBoxPeer>(control);
  else if (auto* label = dynamic_cast<TCustomLabel*>(&control)) peer = std::make_unique<TLabelPeer>(*label);
  else if (auto* image = dynamic_cast<TImage*>(&control)) peer = std::make_unique<TImagePeer>(*image);
  else if (dynamic_cast<TButton*>(&control) || dynamic_cast<TRzCustomButton*>(&control) ||
           dynamic_cast<TSpeedButton*>(&control) || dynamic_cast<TToolButton*>(&control) ||
           dynamic_cast<TRzToolButton*>(&control))
    peer = std::make_unique<TButtonPeer>(control);
  else if (auto* pane = dynamic_cast<TRzCustomStatusPane*>(&control)) peer = std::make_unique<TCaptionPeer>(*pane);
  else if (auto* check = dynamic_cast<TCheckBox*>(&control)) peer = std::make_unique<TCheckBoxPeer>(*check);
  else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) peer = std::make_unique<TRadioButtonPeer>(*radio);
  else if (auto* rich = dynamic_cast<TCustomRichEdit*>(&control)) peer = std::make_unique<TRichEditPeer>(*rich);
  else if (auto* memo = dynamic_cast<TCustomMemo*>(&control)) peer = std::make_unique<TMemoPeer>(*memo);
  else if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) peer = std::make_unique<TEditPeer>(*edit);
  else if (auto* list = dynamic_cast<TCustomListBox*>(&control)) peer = std::make_unique<TListBoxPeer>(*list);
  else if (auto* combo = dynamic_cast<TCustomComboBox*>(&control)) peer = std::make_unique<TComboBoxPeer>(*combo);
  else if (dynamic_cast<TCustomStaticText*>(&control)) peer = std::make_unique<TStaticTextPeer>(control);
  else {
    peer = std::make_unique<TQtPeer>(control, new QWidget);
  }
  peer->ApplyAll();
  return peer;
}

QFont ToQFont(const TFont& f) {
  QFont font(ToQ(f.Name()));
  // A negative height is the character height itself, a positive one includes the leading.
  font.setPixelSize(std::max(1, f.Height() < 0 ? -f.Height() : f.Height() * 4 / 5));
  font.setBold(f.Style() & (1u << fsBold));
  font.setItalic(f.Style() & (1u << fsItalic));
  font.setUnderline(f.Style() & (1u << fsUnderline));
  font.setStrikeOut(f.Style() & (1u << fsStrikeOut));
  return font;
}
