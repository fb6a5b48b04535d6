// The values the program takes from its environment: the SMTP server and the sender of the status e-mail.
#pragma once

#include "platform/rtl/UnicodeString.h"

struct TMailSettings {
  UnicodeString Host;
  int Port = 25;
  UnicodeString SenderAddress;
  UnicodeString SenderName;
  UnicodeString SenderDomain;
};

// Reads QUORVEL_SMTP_HOST, QUORVEL_SMTP_PORT, QUORVEL_SENDER_ADDRESS, QUORVEL_SENDER_NAME and
// QUORVEL_SENDER_DOMAIN, with their defaults; raises Exception for a port that is not 1 to 65535.
TMailSettings ReadMailSettings();
