// The e-mail message as a non-visual component of forms (class TIdMessage): its addresses, subject,
// priority and body as published properties, handed to the SMTP component as a plain TMailMessage.
#pragma once

#include <memory>

#include "platform/net/MailMessage.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Collection.h"

// One address of a message's address lists (or its sender).
class TIdEMailAddressItem : public TCollectionItem {
  VX_CLASS(TIdEMailAddressItem, TCollectionItem)
public:
  explicit TIdEMailAddressItem(TCollection* collection) : TCollectionItem(collection) {}

  UnicodeString Address() const { return FAddress.Address(); }
  void SetAddress(const UnicodeString& address);
  UnicodeString Name() const { return FAddress.Name; }
  void SetName(const UnicodeString& name);
  UnicodeString Domain() const { return FAddress.Domain(); }
  void SetDomain(const UnicodeString& domain);
  UnicodeString User() const { return FAddress.User(); }
  void SetUser(const UnicodeString& user);
  UnicodeString Text() const { return FAddress.Text(); }

  const TMailAddress& MailAddress() const { return FAddress; }
  void Assign(const TPersistent* source) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TMailAddress FAddress;
};

class TIdEMailAddressList : public TOwnedCollection<TIdEMailAddressItem> {
public:
  explicit TIdEMailAddressList(TPersistent* owner) : TOwnedCollection(owner) {}
  // The list of an address text separated by ';' or ',' (see TMailAddressList::SetEMailAddresses).
  void SetEMailAddresses(const UnicodeString& text);
  // Replaces the list by these addresses, with their names.
  void SetMailAddresses(const TMailAddressList& addresses);
  UnicodeString EMailAddresses() const;
  TMailAddressList MailAddresses() const;
};

class TIdMessage : public TComponent {
  VX_CLASS(TIdMessage, TComponent)
public:
  explicit TIdMessage(TComponent* owner);
  ~TIdMessage() override;

  TIdEMailAddressItem* Sender() const { return FSender.get(); }
  // The first address of FromList, made when the list is empty.
  TIdEMailAddressItem* From() const;
  TIdEMailAddressList* FromList() const { return FFromList.get(); }
  TIdEMailAddressList* Recipients() const { return FRecipients.get(); }
  TIdEMailAddressList* CCList() const { return FCCList.get(); }
  TIdEMailAddressList* BccList() const { return FBccList.get(); }
  TIdEMailAddressList* ReplyTo() const { return FReplyTo.get(); }

  UnicodeString Subject() const { return FMessage->Subject; }
  void SetSubject(const UnicodeString& subject) { FMessage->Subject = subject; }
  TMessagePriority Priority() const { return FMessage->Priority; }
  void SetPriority(TMessagePriority priority) { FMessage->Priority = priority; }
  TStringList* Body() const { return &FMessage->Body; }

  UnicodeString AttachmentEncoding() const { return FMessage->AttachmentEncoding; }
  void SetAttachmentEncoding(const UnicodeString& encoding) { FMessage->AttachmentEncoding = encoding; }
  TMessageEncoding Encoding() const { return FMessage->Encoding; }
  void SetEncoding(TMessageEncoding encoding) { FMessage->Encoding = encoding; }
  bool ConvertPreamble() const { return FMessage->ConvertPreamble; }
  void SetConvertPreamble(bool convert) { FMessage->ConvertPreamble = convert; }

  // The message as it stands, for the SMTP client.
  TMailMessage MailMessage() const;

  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TMailMessage> FMessage;  // subject, priority, body and settings; addresses below
  std::unique_ptr<TIdEMailAddressItem> FSender;
  std::unique_ptr<TIdEMailAddressList> FFromList;
  std::unique_ptr<TIdEMailAddressList> FRecipients;
  std::unique_ptr<TIdEMailAddressList> FCCList;
  std::unique_ptr<TIdEMailAddressList> FBccList;
  std::unique_ptr<TIdEMailAddressList> FReplyTo;
};
