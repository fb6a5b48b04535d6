// Rich edits: a memo whose text can carry colours, with the caret's line and column and the
// attributes of the text typed at the caret (SelAttributes). TRzRichEdit adds the Raize event that
// reports each move of the caret. The peer (a QTextEdit) colours what is typed with SelAttributes.
#pragma once

#include "platform/vcl/StdCtrls.h"

// The attributes of the selected text, and of what is typed at the caret.
class TTextAttributes : public TPersistent {
  VX_CLASS(TTextAttributes, TPersistent)
public:
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  std::function<void()> OnChange;

private:
  TColor FColor = clWindowText;
};

class TCustomRichEdit : public TCustomMemo {
  VX_CLASS(TCustomRichEdit, TCustomMemo)
public:
  explicit TCustomRichEdit(TComponent* owner);
  TTextAttributes* SelAttributes() const { return FSelAttributes.get(); }
  // The caret, 0-based line and column.
  int CaretLine() const { return FCaretLine; }
  int CaretColumn() const { return FCaretColumn; }
  // Moves the caret (as the user or code does); the line is kept within the lines there are.
  void SetCaretPos(int line, int column);
  // A caret move the peer reports.
  void UpdateCaretFromPeer(int line, int column) { SetCaretPos(line, column); }
  bool PlainText() const { return FPlainText; }
  void SetPlainText(bool value) { FPlainText = value; }
  static void DeclareProperties(TPropertyList& properties);

protected:
  virtual void CaretMoved() {}

private:
  std::unique_ptr<TTextAttributes> FSelAttributes;
  int FCaretLine = 0;
  int FCaretColumn = 0;
  bool FPlainText = false;
};

class TRichEdit : public TCustomRichEdit {
  VX_CLASS(TRichEdit, TCustomRichEdit)
public:
  using TCustomRichEdit::TCustomRichEdit;
};

using TRzLineColChangeEvent = std::function<void(TObject* sender, int line, int column)>;

class TRzRichEdit : public TRichEdit {
  VX_CLASS(TRzRichEdit, TRichEdit)
public:
  using TRichEdit::TRichEdit;
  // Runs after each move of the caret, with its 0-based line and column.
  TRzLineColChangeEvent OnLineColChange;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void CaretMoved() override;
};
