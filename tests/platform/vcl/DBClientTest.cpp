// In-memory datasets: insertion order, posting, sizes of string fields, emptying, and the fields read
// from and written back to a form file inside their dataset's block.
#include <gtest/gtest.h>

#include "platform/vcl/DBClient.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TestSupport.h"

namespace {

const wchar_t* const kForm =
    L"object Form1: TForm\n"
    L"  object Data: TClientDataSet\n"
    L"    Active = True\n"
    L"    Left = 16\n"
    L"    Top = 8\n"
    L"    object DataName: TStringField\n"
    L"      DisplayWidth = 5\n"
    L"      FieldName = 'Name'\n"
    L"      Size = 10\n"
    L"    end\n"
    L"    object DataValue: TFloatField\n"
    L"      FieldName = 'Value'\n"
    L"    end\n"
    L"    object DataPicture: TGraphicField\n"
    L"      FieldName = 'Picture'\n"
    L"    end\n"
    L"  end\n"
    L"end\n";

TEST(ClientDataSet, FieldsComeFromTheFormFileAndGoBack) {
  TForm form(nullptr);
  ReadFormText(&form, kForm);
  auto* data = form.FindComponentAs<TClientDataSet>(L"Data");
  ASSERT_NE(nullptr, data);
  EXPECT_TRUE(data->Active());
  ASSERT_EQ(3, data->FieldCount());
  // FieldByName matches names without regard to case, so "name" finds the field whose FieldName is
  // 'Name'.
  EXPECT_EQ(ftString, data->FieldByName(L"name")->DataType());
  EXPECT_EQ(10, data->FieldByName(L"Name")->Size());
  EXPECT_EQ(ftFloat, data->FieldByName(L"Value")->DataType());
  EXPECT_EQ(ftGraphic, data->FieldByName(L"Picture")->DataType());
  // An unknown field name throws EDatabaseError instead of returning null, so callers need no null
  // check.
  EXPECT_THROW(data->FieldByName(L"Missing"), EDatabaseError);
  // The dataset's block is written back as it was read, its fields inside it.
  const std::wstring block = std::wstring(kForm).substr(std::wstring(kForm).find(L"  object Data:"));
  const UnicodeString written = WriteFormText(&form);
  // Pos is 1-based and returns 0 when the text is absent, so any nonzero result means the whole
  // dataset block, fields included, appears verbatim.
  EXPECT_NE(0, written.Pos(UnicodeString(block.substr(0, block.size() - 4)))) << written;
}

TEST(ClientDataSet, InsertGoesBeforeTheCurrentRecordAppendAfterTheLast) {
  TForm form(nullptr);
  ReadFormText(&form, kForm);
  auto* data = form.FindComponentAs<TClientDataSet>(L"Data");
  TField* name = data->FieldByName(L"Name");
  // Inserted from the last to the first, each before the one inserted just before: editor order.
  for (const wchar_t* line : {L"C", L"B", L"A"}) {
    data->Insert();
    name->SetAsString(line);
    data->Post();
  }
  // Append adds after the last record whatever the current position is, so D ends the list.
  data->Append();
  name->SetAsString(L"D");
  data->Post();
  std::vector<UnicodeString> order;
  for (data->First(); !data->Eof(); data->Next()) order.push_back(name->AsString());
  EXPECT_EQ((std::vector<UnicodeString>{L"A", L"B", L"C", L"D"}), order);

  data->First();
  data->Edit();
  // Name was declared with Size = 10 in kForm, so this value is cut to its first 10 characters.
  name->SetAsString(L"a much longer name");
  data->FieldByName(L"Value")->SetAsFloat(7.5);
  data->Post();
  EXPECT_EQ(L"a much lon", name->AsString()) << "a string field keeps its size";
  EXPECT_EQ(7.5, data->FieldByName(L"Value")->AsFloat());
  // Picture was never set on this record.
  EXPECT_TRUE(data->FieldByName(L"Picture")->IsNull());

  // Post has left the dataset out of edit and insert state, so setting any field now throws.
  EXPECT_THROW(name->SetAsString(L"not editing"), EDatabaseError);
  // A float field refuses an object value, even while the dataset is not editing.
  EXPECT_THROW(data->FieldByName(L"Value")->SetAsObject(&form), EDatabaseError);
  // EmptyDataSet removes every record; only the Close that follows makes Insert throw.
  data->EmptyDataSet();
  EXPECT_EQ(0, data->RecordCount());
  EXPECT_TRUE(data->Eof());
  data->Close();
  EXPECT_THROW(data->Insert(), EDatabaseError);
}

TEST(ClientDataSet, GraphicFieldsBorrowTheirPicture) {
  TForm form(nullptr);
  ReadFormText(&form, kForm);
  auto* data = form.FindComponentAs<TClientDataSet>(L"Data");
  TForm picture(nullptr);
  data->Insert();
  data->FieldByName(L"Picture")->SetAsObject(&picture);
  // Cancel drops the pending record together with the object already set on its field.
  data->Cancel();
  EXPECT_EQ(0, data->RecordCount()) << "a cancelled insertion leaves nothing";
  data->Insert();
  data->FieldByName(L"Picture")->SetAsObject(&picture);
  data->Post();
  // The field hands back the same pointer it was given, so picture, owned by the test, has to
  // outlive the record.
  EXPECT_EQ(&picture, data->FieldByName(L"Picture")->AsObject());
}

}  // namespace

namespace {

TEST(ClientDataSet, AFieldOutsideADatasetIsRefusedByName) {
  const std::string text = testsupport::ReadFileBytes(testsupport::FixturePath("platform/vcl/report/field_outside_dataset.dfm"));
  TForm form(nullptr);
  try {
    ReadFormText(&form, UnicodeString::FromUtf8(text));
    // Reaching this line means the reader accepted a field placed inside a panel.
    FAIL() << "read a field inside a panel";
  } catch (const Exception& e) {
    // The message has to carry both the rule and the offending component's name.
    EXPECT_NE(0, e.Message.Pos(L"A field belongs in a dataset")) << e.Message;
    EXPECT_NE(0, e.Message.Pos(L"Stray")) << e.Message;
  }
}

}  // namespace
