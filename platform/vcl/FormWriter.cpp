/*
 * Builds a form-file tree from live components: WriteRoot starts at the root, and WriteComponent
 * makes one TFormObject per component, recursing through GetChildren. WriteProperties writes the
 * published properties in a fixed order, skipping those not stored or equal to their default, and
 * descends into nested objects and collection items. It then writes the events bound to method
 * names. Last it calls DefineProperties, with FOut and FPrefix pointing at the current list, so
 * defined properties land among the others. Their values build up in FValues, a stack of value
 * lists, and WriteFormText formats the finished tree as text.
 */
#include "platform/vcl/FormWriter.h"

#include "platform/rtl/Strings.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/Controls.h"

#include <algorithm>

void TWriter::Add(TFormValue value) {
  // FValues is empty except while a DefineProperty writer runs, so a value written at any other
  // time has no level to go to.
  if (FValues.empty()) throw EWriteError(L"A value was written outside a defined property");
  FValues.back().push_back(std::move(value));
}

void TWriter::WriteInteger(long long value) { Add(TFormValue::MakeInteger(value)); }
void TWriter::WriteFloat(double value) { Add(TFormValue::MakeFloat(value)); }
void TWriter::WriteString(const UnicodeString& text) { Add(TFormValue::MakeString(text)); }
void TWriter::WriteIdent(const UnicodeString& ident) { Add(TFormValue::MakeIdent(ident)); }
void TWriter::WriteBoolean(bool value) { WriteIdent(value ? L"True" : L"False"); }
void TWriter::WriteListBegin() { FValues.emplace_back(); }

void TWriter::WriteListEnd() {
  // Level 0 holds the property's own value, so an open list is any level above it.
  if (FValues.size() < 2) throw EWriteError(L"WriteListEnd without WriteListBegin");
  TFormValue list;
  list.Type = TFormValueType::List;
  list.Items = std::move(FValues.back());
  FValues.pop_back();
  Add(std::move(list));
}

void TWriter::DefineProperty(const UnicodeString& name, TReaderProc, TWriterProc writeData, bool hasData) {
  // Nothing is written when there is no data, no writer, or no FOut, as when DefineProperties is
  // called outside WriteProperties.
  if (!hasData || !writeData || !FOut) return;
  // One empty level is pushed; afterwards exactly one value must sit there with no list left open.
  // For example, WriteListBegin, WriteInteger twice and WriteListEnd leave one List of two items.
  FValues.assign(1, {});
  writeData(this);
  if (FValues.size() != 1 || FValues.back().size() != 1)
    throw EWriteError(L"The property " + name + L" was not written as one value");
  FOut->push_back({FPrefix + name, std::move(FValues.back().front()), 0});
  // Cleared so that a later stray write raises EWriteError instead of adding to this property.
  FValues.clear();
}

void TWriter::DefineBinaryProperty(const UnicodeString& name, TStreamProc, TStreamProc writeData, bool hasData) {
  if (!hasData || !writeData || !FOut) return;
  TMemoryStream stream;
  writeData(&stream);
  TFormValue value;
  value.Type = TFormValueType::Binary;
  value.Bytes.assign(stream.Bytes().begin(), stream.Bytes().end());
  FOut->push_back({FPrefix + name, std::move(value), 0});
}

namespace {

bool EqualsDefault(const TPropInfo& info, const TPropValue& value) {
  // A declared default is compared by equality, whatever the kind.
  if (info.Default) return *info.Default == value;
  // Without a declared default, texts are left out when empty and numbers when zero; ordinal
  // values are always written.
  if (auto* text = std::get_if<UnicodeString>(&value)) return text->IsEmpty();
  if (auto* number = std::get_if<double>(&value)) return *number == 0;
  return false;
}

TFormValue ScalarValue(const TPropInfo& info, const TPropValue& value) {
  switch (info.Kind) {
    case TPropKind::Float: return TFormValue::MakeFloat(std::get<double>(value));
    case TPropKind::String: return TFormValue::MakeString(std::get<UnicodeString>(value));
    // Booleans are held as long long; any nonzero value is written as True.
    case TPropKind::Boolean: return TFormValue::MakeIdent(std::get<long long>(value) ? L"True" : L"False");
    case TPropKind::Enum: {
      long long ordinal = std::get<long long>(value);
      // An ordinal that has no identifier is written as a plain number.
      if (auto name = info.Names->NameOf(ordinal)) return TFormValue::MakeIdent(*name);
      return TFormValue::MakeInteger(ordinal);
    }
    case TPropKind::Set: {
      TFormValue set;
      set.Type = TFormValueType::Set;
      long long mask = std::get<long long>(value);
      // Bits 0 to 62 are tested, and set bits without a name are dropped; a mask of 5 gives the
      // names of bits 0 and 2.
      for (int bit = 0; bit < 63; ++bit)
        if (mask & (1LL << bit))
          if (auto name = info.Names->NameOf(bit)) set.Names.push_back(*name);
      return set;
    }
    default: {
      long long number = std::get<long long>(value);
      // Integers that have an identifier table are written by name when the value has one.
      if (info.Names)
        if (auto name = info.Names->NameOf(number)) return TFormValue::MakeIdent(*name);
      return TFormValue::MakeInteger(number);
    }
  }
}

}  // namespace

namespace {

// Controls are written in the order of the stored form files, so that a form read and written again
// keeps its bytes: Tag, then the geometry, then the other properties in alphabetical order, then the
// events in alphabetical order. Other classes keep the order in which they declare their properties.
std::vector<const TPropInfo*> WritingOrder(const TObject& instance) {
  std::vector<const TPropInfo*> order = instance.ClassType().AllProperties();
  if (!instance.InheritsFrom<TControl>()) return order;
  // Ranks: Tag 0, Left 1, Top 2, Width 3, Height 4, other properties 5, events 6.
  auto rank = [](const TPropInfo* p) {
    static const wchar_t* const first[] = {L"Tag", L"Left", L"Top", L"Width", L"Height"};
    for (int i = 0; i < 5; ++i)
      if (SameText(p->Name, first[i])) return i;
    return p->Kind == TPropKind::Event ? 6 : 5;
  };
  std::stable_sort(order.begin(), order.end(), [&](const TPropInfo* a, const TPropInfo* b) {
    int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    // Names are compared without regard to case, and only within ranks 5 and 6; stable_sort keeps
    // declaration order for every tie.
    return ra >= 5 && CompareText(a->Name, b->Name) < 0;
  });
  return order;
}

}  // namespace

void TWriter::WriteProperties(TPersistent& instance, const UnicodeString& prefix, TComponent* component,
                              std::vector<TFormProperty>& out) {
  std::vector<const TPropInfo*> events;
  for (const TPropInfo* info : WritingOrder(instance)) {
    if (!info->IsStored(instance)) continue;
    UnicodeString name = prefix + info->Name;
    switch (info->Kind) {
      case TPropKind::Event:
        // Events are held back and written after everything else.
        events.push_back(info);
        break;
      case TPropKind::Strings: {
        TStrings* lines = info->GetStrings(instance);
        // A missing or empty line list is left out; a non-empty one is written as "Items.Strings"
        // for a property named Items.
        if (!lines || lines->Count() == 0) break;
        TFormValue list;
        list.Type = TFormValueType::List;
        for (int i = 0; i < lines->Count(); ++i) list.Items.push_back(TFormValue::MakeString(lines->Get(i)));
        out.push_back({name + L".Strings", std::move(list), 0});
        break;
      }
      case TPropKind::Object:
        // The nested object's properties go into the same list, prefixed, e.g. "Font.Name".
        if (TPersistent* inner = info->GetObject(instance)) WriteProperties(*inner, name + L".", component, out);
        break;
      case TPropKind::Collection: {
        // Written even when empty ("Panels = <>"), as the stored form files have it.
        auto* collection = dynamic_cast<TCollection*>(info->GetObject(instance));
        if (!collection) break;
        TFormValue value;
        value.Type = TFormValueType::Collection;
        for (int i = 0; i < collection->Count(); ++i) {
          TFormCollectionItem item;
          // Each item is written with no prefix into its own property list.
          WriteProperties(*collection->Items(i), L"", component, item.Properties);
          value.Collection.push_back(std::move(item));
        }
        out.push_back({name, std::move(value), 0});
        break;
      }
      case TPropKind::Component: {
        TComponent* target = info->GetComponent(instance);
        // Only a reference to the root or to a component the root owns can be named in the file;
        // any other reference is dropped.
        if (target && (target == FRoot || target->Owner() == FRoot))
          out.push_back({name, TFormValue::MakeIdent(target->Name()), 0});
        break;
      }
      default: {
        TPropValue value = info->Get(instance);
        if (!EqualsDefault(*info, value)) out.push_back({name, ScalarValue(*info, value), 0});
      }
    }
  }
  // Events are written only for the component itself, not for nested objects or collection items.
  if (component && &instance == component) {
    for (const TPropInfo* info : events) {
      UnicodeString method = component->EventMethodName(info->Name);
      // An event needs both a method name and an assigned handler.
      if (!method.IsEmpty() && info->HasEvent(instance)) out.push_back({info->Name, TFormValue::MakeIdent(method), 0});
    }
  }
  // These are saved and restored because nested objects recurse through here. Without the restore,
  // the outer instance's defined properties would go to the inner list with the inner prefix.
  std::vector<TFormProperty>* savedOut = FOut;
  UnicodeString savedPrefix = FPrefix;
  FOut = &out;
  FPrefix = prefix;
  instance.DefineProperties(this);
  FOut = savedOut;
  FPrefix = savedPrefix;
}

namespace {

// A component read from a file is written with its properties in the file's order; properties it
// did not list follow in the writer's own order.
void KeepReadOrder(const std::vector<UnicodeString>& readOrder, std::vector<TFormProperty>& properties) {
  // A component that was never read keeps the writer's order.
  if (readOrder.empty()) return;
  std::vector<TFormProperty> ordered;
  std::vector<bool> taken(properties.size(), false);
  // Each read name takes the first untaken match, ignoring case. With read order Caption, Left and
  // written Left, Top, Caption, the result is Caption, Left, Top.
  for (const UnicodeString& name : readOrder)
    for (size_t i = 0; i < properties.size(); ++i)
      if (!taken[i] && SameText(properties[i].Name, name)) {
        ordered.push_back(std::move(properties[i]));
        taken[i] = true;
        break;
      }
  for (size_t i = 0; i < properties.size(); ++i)
    if (!taken[i]) ordered.push_back(std::move(properties[i]));
  properties = std::move(ordered);
}

}  // namespace

TFormObject TWriter::WriteComponent(TComponent* component) {
  TFormObject object;
  object.Name = component->Name();
  object.ClassName = component->ClassName();
  WriteProperties(*component, L"", component, object.Properties);
  KeepReadOrder(component->ReadOrder(), object.Properties);
  // Children come from the component's GetChildren, with FRoot as root, and each is written
  // recursively.
  component->GetChildren([&](TComponent* child) { object.Children.push_back(WriteComponent(child)); }, FRoot);
  return object;
}

TFormObject TWriter::WriteRoot() { return WriteComponent(FRoot); }

UnicodeString WriteFormText(TComponent* root, const UnicodeString& lineBreak) {
  TWriter writer(root);
  return FormatFormText(writer.WriteRoot(), lineBreak);
}
