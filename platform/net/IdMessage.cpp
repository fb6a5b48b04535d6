// The e-mail message component (see IdMessage.h).
#include "platform/net/IdMessage.h"

VX_IMPLEMENT_CLASS(TIdEMailAddressItem, TCollectionItem)
VX_IMPLEMENT_CLASS(TIdMessage, TComponent)

void TIdEMailAddressItem::SetAddress(const UnicodeString& address) {
  // The whole text becomes the address, with user and domain split from it only when read; Changed
  // then reports the edit.
  FAddress.SetAddress(address);
  Changed();
}

void TIdEMailAddressItem::SetName(const UnicodeString& name) {
  FAddress.Name = name;
  Changed();
}

void TIdEMailAddressItem::SetDomain(const UnicodeString& domain) {
  FAddress.SetDomain(domain);
  Changed();
}

void TIdEMailAddressItem::SetUser(const UnicodeString& user) {
  FAddress.SetUser(user);
  Changed();
}

void TIdEMailAddressItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TIdEMailAddressItem*>(source);
  // A source that is not an address item is left to the base class.
  if (!other) return TCollectionItem::Assign(source);
  // Address and name are copied together as one TMailAddress.
  FAddress = other->FAddress;
  Changed();
}

void TIdEMailAddressItem::DeclareProperties(TPropertyList& p) {
  // User and domain are parts of the address and are not stored on their own.
  p.String(L"Address", &TIdEMailAddressItem::Address, &TIdEMailAddressItem::SetAddress).DefaultValue(UnicodeString());
  p.String(L"Name", &TIdEMailAddressItem::Name, &TIdEMailAddressItem::SetName).DefaultValue(UnicodeString());
}

void TIdEMailAddressList::SetEMailAddresses(const UnicodeString& text) {
  TMailAddressList parsed;
  parsed.SetEMailAddresses(text);
  SetMailAddresses(parsed);
}

void TIdEMailAddressList::SetMailAddresses(const TMailAddressList& addresses) {
  // Cleared first, so the list is replaced and not appended to.
  Clear();
  for (const auto& address : addresses) {
    TIdEMailAddressItem* item = Add();
    item->SetAddress(address.Address());
    item->SetName(address.Name);
  }
}

UnicodeString TIdEMailAddressList::EMailAddresses() const {
  // Each item's text is joined with ", ", and an item with a name is shown as "Name <address>".
  return MailAddresses().EMailAddresses();
}

TMailAddressList TIdEMailAddressList::MailAddresses() const {
  TMailAddressList list;
  // Items are copied in list order, so the first stays first.
  for (int i = 0; i < Count(); ++i) list.Add(Items(i)->MailAddress());
  return list;
}

TIdMessage::TIdMessage(TComponent* owner)
    : TComponent(owner),
      FMessage(std::make_unique<TMailMessage>()),
      FSender(std::make_unique<TIdEMailAddressItem>(nullptr)),
      FFromList(std::make_unique<TIdEMailAddressList>(this)),
      FRecipients(std::make_unique<TIdEMailAddressList>(this)),
      FCCList(std::make_unique<TIdEMailAddressList>(this)),
      FBccList(std::make_unique<TIdEMailAddressList>(this)),
      FReplyTo(std::make_unique<TIdEMailAddressList>(this)) {
  // FromList starts with one empty item, so From has an item to return at once.
  FFromList->Add();
}

TIdMessage::~TIdMessage() = default;

TIdEMailAddressItem* TIdMessage::From() const {
  // Although From is const, it still adds an item to the list, because only the pointer is const.
  if (FFromList->Count() == 0) FFromList->Add();
  return FFromList->Items(0);
}

TMailMessage TIdMessage::MailMessage() const {
  // The settings are copied, then every address field is overwritten from the lists below.
  TMailMessage message = *FMessage;
  message.Sender = FSender->MailAddress();
  // Unlike From, this leaves the list as it is and gives an empty address when the list is empty.
  message.From = FFromList->Count() > 0 ? FFromList->Items(0)->MailAddress() : TMailAddress();
  message.Recipients = FRecipients->MailAddresses();
  message.CCList = FCCList->MailAddresses();
  message.BccList = FBccList->MailAddresses();
  message.ReplyTo = FReplyTo->MailAddresses();
  return message;
}

void TIdMessage::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo encodings{L"meDefault", L"meMIME", L"meUU", L"meXX"};
  static const TEnumInfo priorities{L"mpHighest", L"mpHigh", L"mpNormal", L"mpLow", L"mpLowest"};
  p.String(L"AttachmentEncoding", &TIdMessage::AttachmentEncoding, &TIdMessage::SetAttachmentEncoding)
      .DefaultValue(UnicodeString("MIME"));
  // The collections are declared without setters, so their items are edited in place.
  p.Collection(L"BccList", &TIdMessage::BccList);
  p.Strings(L"Body", &TIdMessage::Body);
  p.Collection(L"CCList", &TIdMessage::CCList);
  p.Enum(L"Encoding", &TIdMessage::Encoding, &TIdMessage::SetEncoding, encodings)
      .DefaultValue(static_cast<long long>(meDefault));
  p.Collection(L"FromList", &TIdMessage::FromList);
  p.Enum(L"Priority", &TIdMessage::Priority, &TIdMessage::SetPriority, priorities)
      .DefaultValue(static_cast<long long>(mpNormal));
  p.Collection(L"Recipients", &TIdMessage::Recipients);
  p.Collection(L"ReplyTo", &TIdMessage::ReplyTo);
  p.String(L"Subject", &TIdMessage::Subject, &TIdMessage::SetSubject).DefaultValue(UnicodeString());
  // Here 1 means ConvertPreamble is on by default.
  p.Boolean(L"ConvertPreamble", &TIdMessage::ConvertPreamble, &TIdMessage::SetConvertPreamble).DefaultValue(1LL);
}
