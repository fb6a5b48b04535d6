/*
 * Applies a parsed form file to a live root component. ReadFormText parses the text and hands the
 * tree to a TReader, whose ReadRoot marks each component it touches as loading, reads the root's
 * properties, and creates or finds each child object through ReadChild. Component references
 * collected in FFixups are resolved only at the end, so a reference may name a component that
 * appears later. Each property passes through ReadPlaced, which adds the path and line to any
 * error, and ReadProperty, which follows dotted paths and offers the name to the instance's
 * DefineProperties before its published properties. While DefineProperties runs, the reader also
 * serves as the value source for a defined property's reader, walking the value with a stack of
 * cursors.
 */
#include "platform/vcl/FormReader.h"

#include <memory>
#include <utility>

#include "platform/rtl/Strings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/VclClasses.h"

namespace {

// A failure while reading one property or component, already carrying its place in the file.
class EPlacedReadError : public EReadError {
public:
  using EReadError::EReadError;
};

[[noreturn]] void FailAt(const UnicodeString& path, int line, const UnicodeString& what) {
  throw EPlacedReadError(L"Error reading " + path + L" on line " + IntToStr(line) + L": " + what);
}

// An empty path gives the name alone.
UnicodeString Dotted(const UnicodeString& path, const UnicodeString& name) {
  return path.IsEmpty() ? name : path + L"." + name;
}

}  // namespace

// ---- values for the readers of defined properties ----

[[noreturn]] void TReader::Invalid() const { throw EReadError(L"Invalid property value"); }

// Fails when no value is open, as outside a defined property's reader, or when the current list
// has no values left.
TFormValueType TReader::NextValue() const {
  if (FCursors.empty() || FCursors.back().Position >= FCursors.back().Count) Invalid();
  const TCursor& c = FCursors.back();
  return c.Items[c.Position].Type;
}

// Checks the type before consuming, so a mismatch leaves the cursor where it was.
const TFormValue& TReader::Take(TFormValueType expected) {
  if (NextValue() != expected) Invalid();
  TCursor& c = FCursors.back();
  return c.Items[c.Position++];
}

long long TReader::ReadInteger() { return Take(TFormValueType::Integer).Integer; }

// Accepts an integer too, since the parser reads "2" as an integer, not a float.
double TReader::ReadFloat() {
  if (NextValue() == TFormValueType::Integer) return static_cast<double>(Take(TFormValueType::Integer).Integer);
  return Take(TFormValueType::Float).Float;
}

UnicodeString TReader::ReadString() { return Take(TFormValueType::String).Text; }

UnicodeString TReader::ReadIdent() { return Take(TFormValueType::Ident).Text; }

// "True" and "False" match without regard to case; any other identifier is invalid.
bool TReader::ReadBoolean() {
  UnicodeString ident = ReadIdent();
  if (SameText(ident, L"True")) return true;
  if (SameText(ident, L"False")) return false;
  Invalid();
}

// The new cursor points into the tree's item vector, which stays unchanged while the reader runs.
void TReader::ReadListBegin() {
  const TFormValue& list = Take(TFormValueType::List);
  FCursors.push_back({list.Items.data(), list.Items.size(), 0});
}

// With only the outer cursor open it reports the end, so a loop on EndOfList stops at once outside
// a list.
bool TReader::EndOfList() const {
  return FCursors.size() < 2 || FCursors.back().Position >= FCursors.back().Count;
}

// Closing a list with items unread, or closing when no list is open, is invalid.
void TReader::ReadListEnd() {
  if (FCursors.size() < 2 || !EndOfList()) Invalid();
  FCursors.pop_back();
}

// Only the first definition whose name matches (without regard to case) and that has a reader is
// used; the writer and the flag play no part in reading. The outer cursor holds the one value, so
// after readData it must have been taken and every list closed: ReadListBegin, ReadString per item
// and ReadListEnd leave one cursor at position 1.
void TReader::DefineProperty(const UnicodeString& name, TReaderProc readData, TWriterProc, bool) {
  if (FPropFound || !readData || !SameText(name, FPropName)) return;
  FPropFound = true;
  FCursors.assign(1, TCursor{FPropValue, 1, 0});
  readData(this);
  // A reader that left values or a list unread has misread the property.
  if (FCursors.size() != 1 || FCursors.back().Position != 1) Invalid();
  FCursors.clear();
}

// The bytes are copied into a memory stream that is rewound to the start before readData sees it.
void TReader::DefineBinaryProperty(const UnicodeString& name, TStreamProc readData, TStreamProc, bool) {
  if (FPropFound || !readData || !SameText(name, FPropName)) return;
  FPropFound = true;
  if (FPropValue->Type != TFormValueType::Binary) Invalid();
  TMemoryStream stream;
  stream.WriteBuffer(FPropValue->Bytes.data(), static_cast<long long>(FPropValue->Bytes.size()));
  stream.SetPosition(0);
  readData(&stream);
}

// ---- components and properties ----

void ReadFormText(TComponent* root, const UnicodeString& text) {
  // Classes are registered before FindClass is needed; a parse error throws before the root is
  // touched.
  RegisterVclClasses();
  TFormObject tree = ParseFormText(text);
  TReader reader(root);
  reader.ReadRoot(tree);
}

void TReader::ReadRoot(const TFormObject& tree) {
  // Both lists start empty on each call.
  FLoaded.clear();
  FFixups.clear();
  try {
    FRoot->SetLoading(true);
    FLoaded.push_back(FRoot);
    if (!tree.Name.IsEmpty() && FRoot->Name() != tree.Name) {
      try {
        FRoot->SetName(tree.Name);
      } catch (const EComponentError&) {
        // Another component of the root's owner has that name already: the root keeps its own.
      }
    }
    FCurrent = FRoot;
    ReadProperties(*FRoot, tree.Properties, FRoot, FRoot->Name());
    for (const TFormObject& child : tree.Children) ReadChild(FRoot, child);
    // References are resolved only after every child exists; a name equal to the root's own refers
    // to the root, any other is looked up with FindComponent on the root.
    for (const TFixup& fixup : FFixups) {
      TComponent* target = SameText(fixup.Name, FRoot->Name()) ? FRoot : FRoot->FindComponent(fixup.Name);
      if (!target) FailAt(fixup.Property->Name, fixup.Line, L"Component " + fixup.Name + L" not found");
      try {
        // std::bad_cast from SetComponent means the component found is of a type the property
        // cannot hold.
        fixup.Property->SetComponent(*fixup.Instance, target);
      } catch (const std::bad_cast&) {
        FailAt(fixup.Property->Name, fixup.Line, L"Component " + fixup.Name + L" does not fit the property");
      }
    }
  } catch (...) {
    // On any failure each component marked so far leaves the loading state without getting Loaded,
    // and the exception goes on.
    for (TComponent* c : FLoaded) c->SetLoading(false);
    throw;
  }
  // On success Loaded runs in the order components were marked: the root, then each child in file
  // order, a parent before its children.
  for (TComponent* c : FLoaded) {
    c->SetLoading(false);
    c->Loaded();
  }
}

void TReader::ReadChild(TComponent* parent, const TFormObject& object) {
  // The path is always the root's name and the object's name, however deeply the object is nested.
  UnicodeString path = FRoot->Name() + L"." + object.Name;
  TComponent* existing = object.Name.IsEmpty() ? nullptr : FRoot->FindComponent(object.Name);
  TComponent* component = nullptr;
  // An "inherited" object must already be a component of the root with that name; "object" and
  // "inline" must name no existing one and create a new component of the named class with the root
  // as owner.
  if (object.Kind == TFormObject::Inherited) {
    if (!existing) FailAt(path, object.Line, L"Ancestor for '" + object.Name + L"' not found");
    component = existing;
  } else {
    if (existing) FailAt(path, object.Line, L"A component named " + object.Name + L" already exists");
    const TMetaClass* metaClass = FindClass(object.ClassName);
    if (!metaClass) FailAt(path, object.Line, L"Class " + object.ClassName + L" not found");
    if (!metaClass->CanCreate()) FailAt(path, object.Line, L"Class " + object.ClassName + L" cannot be created");
    try {
      component = metaClass->Create(FRoot);
    } catch (const Exception& e) {
      FailAt(path, object.Line, e.Message);
    }
    // The reader's until the root takes it: a component may refuse the root (a second translator).
    std::unique_ptr<TComponent> created(component);
    component->SetLoading(true);
    try {
      component->SetName(object.Name);
    } catch (const Exception& e) {
      FailAt(path, object.Line, e.Message);
    }
    // A component that has an owner after creation is left to that owner; one without stays in
    // FUnowned.
    if (component->Owner()) created.release();
    else FUnowned.push_back(std::move(created));
  }
  // Inherited components are marked here too, so every component of the file ends up in FLoaded.
  component->SetLoading(true);
  FLoaded.push_back(component);
  try {
    component->SetParentComponent(parent);
  } catch (const Exception& e) {
    FailAt(path, object.Line, e.Message);
  }
  // FCurrent is the component being read while its properties and children are, and goes back to
  // parent afterward.
  FCurrent = component;
  ReadProperties(*component, object.Properties, component, path);
  for (const TFormObject& child : object.Children) ReadChild(component, child);
  FCurrent = parent;
}

void TReader::ReadProperties(TPersistent& instance, const std::vector<TFormProperty>& properties,
                             TComponent* component, const UnicodeString& path) {
  // Only a component's own properties record their file order through SetReadOrder; nested objects
  // and collection items do not.
  if (&instance == component) {
    std::vector<UnicodeString> order;
    for (const TFormProperty& p : properties) order.push_back(p.Name);
    component->SetReadOrder(std::move(order));
  }
  for (const TFormProperty& p : properties) ReadPlaced(instance, p, component, path);
}

void TReader::ReadPlaced(TPersistent& instance, const TFormProperty& property, TComponent* component,
                         const UnicodeString& path) {
  // FPlace keeps the path of the property being read for ReadCollection; the outer one is restored
  // after a successful read.
  const UnicodeString place = Dotted(path, property.Name);
  const UnicodeString outer = std::exchange(FPlace, place);
  // The innermost place wins: an error in a collection item's property is reported at that item's
  // path and passed on unchanged by outer calls. Other exceptions get the place and line,
  // std::out_of_range as an invalid value.
  try {
    ReadProperty(instance, property.Name, property.Value, component);
  } catch (const EPlacedReadError&) {
    throw;
  } catch (const Exception& e) {
    FailAt(place, property.Line, e.Message);
  } catch (const std::out_of_range&) {
    FailAt(place, property.Line, L"Invalid property value");
  } catch (const std::exception& e) {
    FailAt(place, property.Line, UnicodeString::FromUtf8(e.what()));
  }
  FPlace = outer;
}

void TReader::ReadProperty(TPersistent& instance, const UnicodeString& name, const TFormValue& value,
                           TComponent* component) {
  // Pos and SubString count from 1: for "Font.Name", dot is 5, head is "Font" and rest is "Name".
  int dot = name.Pos(L".");
  if (dot == 0) {
    // A name defined through DefineProperties takes precedence over a published property of the
    // same name.
    if (ReadDefined(instance, name, value)) return;
    const TPropInfo* info = instance.ClassType().FindProperty(name);
    if (!info) throw EReadError(L"Property " + name + L" does not exist");
    ReadPublished(instance, *info, value, component);
    return;
  }
  UnicodeString head = name.SubString(1, dot - 1);
  UnicodeString rest = name.SubString(dot + 1, name.Length());
  const TPropInfo* info = instance.ClassType().FindProperty(head);
  if (!info) throw EReadError(L"Property " + head + L" does not exist");
  // A path ending in ".Strings" on a strings property takes a list of strings that replaces the
  // whole contents.
  if (info->Kind == TPropKind::Strings && SameText(rest, L"Strings")) {
    if (value.Type != TFormValueType::List) Invalid();
    TStrings* lines = info->GetStrings(instance);
    lines->BeginUpdate();
    lines->Clear();
    for (const TFormValue& item : value.Items) {
      // EndUpdate is called before failing so the update count stays balanced; the lines added so
      // far remain.
      if (item.Type != TFormValueType::String) {
        lines->EndUpdate();
        Invalid();
      }
      lines->Add(item.Text);
    }
    lines->EndUpdate();
    return;
  }
  // Only an object property can be followed into; for any other kind the whole dotted name is
  // reported as missing.
  if (info->Kind != TPropKind::Object) throw EReadError(L"Property " + name + L" does not exist");
  TPersistent* inner = info->GetObject(instance);
  if (!inner) throw EReadError(L"Property " + head + L" is not set");
  ReadProperty(*inner, rest, value, component);
}

bool TReader::ReadDefined(TPersistent& instance, const UnicodeString& name, const TFormValue& value) {
  // These fields are what DefineProperty and DefineBinaryProperty check while DefineProperties
  // runs; they are reset afterward so no later definition matches.
  FPropName = name;
  FPropValue = &value;
  FPropFound = false;
  instance.DefineProperties(this);
  bool found = FPropFound;
  FPropName = UnicodeString();
  FPropValue = nullptr;
  FPropFound = false;
  return found;
}

namespace {

// Maps an identifier through the property's name table; a property without one, or an unknown
// name, is an error naming the identifier.
long long NamedValue(const TPropInfo& info, const UnicodeString& ident) {
  if (info.Names)
    if (auto v = info.Names->ValueOf(ident)) return *v;
  throw EReadError(L"Invalid property value " + ident);
}

}  // namespace

void TReader::ReadPublished(TPersistent& instance, const TPropInfo& info, const TFormValue& value,
                            TComponent* component) {
  switch (info.Kind) {
    // An integer property also accepts a name from its table.
    case TPropKind::Integer:
      if (value.Type == TFormValueType::Integer) info.Set(instance, value.Integer);
      else if (value.Type == TFormValueType::Ident) info.Set(instance, NamedValue(info, value.Text));
      else Invalid();
      return;
    case TPropKind::Float:
      if (value.Type == TFormValueType::Integer) info.Set(instance, static_cast<double>(value.Integer));
      else if (value.Type == TFormValueType::Float) info.Set(instance, value.Float);
      else Invalid();
      return;
    case TPropKind::Boolean:
      if (value.Type != TFormValueType::Ident) Invalid();
      // Booleans are stored as 1 or 0.
      if (SameText(value.Text, L"True")) info.Set(instance, 1LL);
      else if (SameText(value.Text, L"False")) info.Set(instance, 0LL);
      else Invalid();
      return;
    case TPropKind::Enum:
      if (value.Type != TFormValueType::Ident) Invalid();
      info.Set(instance, NamedValue(info, value.Text));
      return;
    case TPropKind::Set: {
      if (value.Type != TFormValueType::Set) Invalid();
      // Each name's value is a bit number from 0 to 62: names worth 0 and 2 give the mask 5.
      long long mask = 0;
      for (const UnicodeString& n : value.Names) {
        long long bit = NamedValue(info, n);
        if (bit < 0 || bit >= 63) Invalid();
        mask |= 1LL << bit;
      }
      info.Set(instance, mask);
      return;
    }
    case TPropKind::String:
      if (value.Type != TFormValueType::String) Invalid();
      info.Set(instance, value.Text);
      return;
    case TPropKind::Collection:
      if (value.Type != TFormValueType::Collection) Invalid();
      ReadCollection(*info.GetObject(instance), value, component);
      return;
    case TPropKind::Component:
      if (value.Type != TFormValueType::Ident) Invalid();
      // Component references are only recorded here and set in ReadRoot once every component
      // exists.
      FFixups.push_back({&instance, &info, value.Text, value.Line});
      return;
    case TPropKind::Event: {
      if (value.Type != TFormValueType::Ident) Invalid();
      auto* owner = dynamic_cast<TComponent*>(&instance);
      if (!owner) Invalid();
      const std::any* handler = nullptr;
      // The method is looked up on the root first, then on each owner above it.
      for (const TComponent* c = FRoot; c && !handler; c = c->Owner()) handler = c->FindMethod(value.Text);
      if (!handler) throw EReadError(L"Method " + value.Text + L" not found");
      try {
        info.SetEvent(instance, *handler);
      } catch (const std::bad_any_cast&) {
        throw EReadError(L"Method " + value.Text + L" does not fit the event " + info.Name);
      }
      // The method's name is kept on the component as well as the handler.
      owner->SetEventMethodName(info.Name, value.Text);
      return;
    }
    // Strings and object properties take no value of their own; they are read through dotted
    // paths.
    case TPropKind::Strings:
    case TPropKind::Object:
      Invalid();
  }
}

// Existing items are cleared first, so the file's items replace them; each item's properties are
// placed at the collection's path with the new item's index in brackets, as in
// "Form1.Grid.Columns[0].Width".
void TReader::ReadCollection(TPersistent& target, const TFormValue& value, TComponent* component) {
  auto* collection = dynamic_cast<TCollection*>(&target);
  if (!collection) Invalid();
  collection->Clear();
  const UnicodeString place = FPlace;
  for (const TFormCollectionItem& item : value.Collection) {
    TCollectionItem* added = collection->Add();
    const UnicodeString itemPlace = place + L"[" + IntToStr(added->Index()) + L"]";
    for (const TFormProperty& p : item.Properties) ReadPlaced(*added, p, component, itemPlace);
  }
}
