/*
 * Rich edit classes: the selection's colour notifies the peer, and caret moves go through
 * SetCaretPos to the virtual CaretMoved hook. The Raize subclass turns that hook into its
 * OnLineColChange event.
 */
#include "platform/vcl/RichEdit.h"

#include <algorithm>

VX_IMPLEMENT_CLASS(TTextAttributes, TPersistent)
VX_IMPLEMENT_CLASS(TCustomRichEdit, TCustomMemo)
VX_IMPLEMENT_CLASS(TRichEdit, TCustomRichEdit)
VX_IMPLEMENT_CLASS(TRzRichEdit, TRichEdit)

void TTextAttributes::SetColor(TColor color) {
  // Setting the same colour fires nothing, which spares the peer a restyle.
  if (color == FColor) return;
  FColor = color;
  if (OnChange) OnChange();
}

TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TCustomMemo(owner), FSelAttributes(std::make_unique<TTextAttributes>()) {
  FSelAttributes->OnChange = [this] { NotifyPeer(TPeerChange::Style); };
}

void TCustomRichEdit::SetCaretPos(int line, int column) {
  line = std::clamp(line, 0, std::max(0, Lines()->Count()));
  // The column only stops at 0; no line length bounds it.
  column = std::max(0, column);
  FCaretLine = line;
  FCaretColumn = column;
  // Runs even when the position did not change.
  CaretMoved();
}

void TCustomRichEdit::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"PlainText", &TCustomRichEdit::PlainText, &TCustomRichEdit::SetPlainText).DefaultValue(0LL);
}

void TRzRichEdit::CaretMoved() {
  if (OnLineColChange) OnLineColChange(this, CaretLine(), CaretColumn());
}

void TRzRichEdit::DeclareProperties(TPropertyList& p) { p.Event(L"OnLineColChange", &TRzRichEdit::OnLineColChange); }
