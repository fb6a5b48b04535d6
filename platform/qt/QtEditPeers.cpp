#include "platform/qt/QtEditPeers.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/StdCtrls.h"

namespace {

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

// An edit shares its caret and selection with the widget: the user's moves reach the edit, and the
// edit's (entering selects) show in the widget. A click that enters a Raize edit keeps the selection its
// entering made; in a plain edit it places the caret, as a Windows edit does.
class TEditPeer : public TTypedPeer<QLineEdit> {
public:
  explicit TEditPeer(TCustomEdit& edit)
      : TTypedPeer(edit, new TEditWidget), FEdit(edit), FRzEdit(dynamic_cast<TRzCustomEdit*>(&edit)) {
    QObject::connect(FTyped, &QLineEdit::textEdited, [this](const QString& text) {
      Dispatch([&] { FEdit.UpdateTextFromPeer(FromQ(text), WidgetSelStart(), WidgetSelLength()); });
    });
    auto report = [this] {
      if (!FUpdating) FEdit.UpdateSelectionFromPeer(WidgetSelStart(), WidgetSelLength());
    };
    QObject::connect(FTyped, &QLineEdit::selectionChanged, report);
    QObject::connect(FTyped, &QLineEdit::cursorPositionChanged, report);
    if (FRzEdit) static_cast<TEditWidget*>(FTyped)->OnEnteringPress = [this] { Changed(TPeerChange::Selection); };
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
    if (what == TPeerChange::Selection) {
      // The caret ends where the selection ends, as in a Windows edit.
      if (FEdit.SelLength() > 0) FTyped->setSelection(FEdit.SelStart(), FEdit.SelLength());
      else FTyped->setCursorPosition(FEdit.SelStart());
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
    // The lines show from the first, with the caret before it, as a Windows memo shows the text its
    // form gave it.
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

}  // namespace

std::unique_ptr<TQtPeer> MakeEditPeer(TCustomEdit& edit) { return std::make_unique<TEditPeer>(edit); }
std::unique_ptr<TQtPeer> MakeMemoPeer(TCustomMemo& memo) { return std::make_unique<TMemoPeer>(memo); }
std::unique_ptr<TQtPeer> MakeRichEditPeer(TCustomRichEdit& edit) { return std::make_unique<TRichEditPeer>(edit); }
