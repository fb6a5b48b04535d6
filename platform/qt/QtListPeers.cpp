/*
 * Gives list boxes and combo boxes a Qt widget each. Apply copies the control's items, index,
 * checks, style and text into the widget, and the connected signals carry the user's picks and
 * checks back through Dispatch to the control. In the list box, the FUpdating flag is set by
 * Changed while Apply runs, and it keeps the widget's own signals from reporting the peer's
 * changes back.
 */
#include "platform/qt/QtListPeers.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/StdCtrls.h"

namespace {

class TListBoxPeer : public TTypedPeer<QListWidget> {
public:
  explicit TListBoxPeer(TCustomListBox& list) : TTypedPeer(list, new QListWidget), FList(list) {
    // Apply's clear and setCurrentRow can emit this signal too, but they run inside Changed with
    // FUpdating set, so only the user's moves reach the control.
    QObject::connect(FTyped, &QListWidget::currentRowChanged, [this](int row) {
      if (!FUpdating) Dispatch([&] { FList.UpdateItemIndexFromPeer(row); });
    });
    QObject::connect(FTyped, &QListWidget::itemClicked, [this] { Dispatch([this] { FList.Click(); }); });
    // Only a check list box has checks to report, so only its peer listens for item changes.
    if (auto* checkList = dynamic_cast<TCheckListBox*>(&FList))
      QObject::connect(FTyped, &QListWidget::itemChanged, [this, checkList](QListWidgetItem* item) {
        // The setCheckState calls that Apply makes while rebuilding arrive here with FUpdating set
        // and are dropped.
        if (FUpdating) return;
        int row = FTyped->row(item);
        bool checked = item->checkState() == Qt::Checked;
        Dispatch([&] {
          FUpdating = true;  // the box shows it already
          // SetChecked may report a Checked change back. With FUpdating set, Changed skips it, so
          // the list is not cleared and rebuilt under the user's click, and OnClickCheck runs only
          // after the check is stored.
          checkList->SetChecked(row, checked);
          FUpdating = false;
          if (checkList->OnClickCheck) checkList->OnClickCheck(checkList);
        });
      });
  }

protected:
  void Apply(TPeerChange what) override {
    auto* checkList = dynamic_cast<TCheckListBox*>(&FList);
    // Items and checks share one rebuild. The widget is emptied and refilled, each row's check
    // state is taken from the check list box, and then the current row is set again.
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
    // A style change also refills the items and the index, because after setEditable the Style
    // case goes on as an Items change.
    if (what == TPeerChange::Style) {
      FTyped->setEditable(FCombo.Style() == csDropDown || FCombo.Style() == csSimple);
      what = TPeerChange::Items;
    }
    if (what == TPeerChange::Items) {
      FTyped->clear();
      for (int i = 0; i < FCombo.Items()->Count(); ++i) FTyped->addItem(ToQ(FCombo.Items()->Get(i)));
    }
    // The index is set again after every refill as well as on an index change.
    if (what == TPeerChange::Items || what == TPeerChange::ItemIndex) FTyped->setCurrentIndex(FCombo.ItemIndex());
    // Only an editable box has an edit text to set; a list-only box shows its current item.
    if (what == TPeerChange::Text && FTyped->isEditable()) FTyped->setEditText(ToQ(FCombo.Text()));
  }

private:
  TCustomComboBox& FCombo;
};

}  // namespace

std::unique_ptr<TQtPeer> MakeListBoxPeer(TCustomListBox& list) { return std::make_unique<TListBoxPeer>(list); }
std::unique_ptr<TQtPeer> MakeComboBoxPeer(TCustomComboBox& combo) { return std::make_unique<TComboBoxPeer>(combo); }
