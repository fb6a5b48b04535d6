// The values the program takes from its environment: the SMTP server and the sender of the status e-mail.
#pragma once

#include "platform/rtl/UnicodeString.h"

struct TMailSettings {
  UnicodeString Host;
  int Port = 25;
  UnicodeString SenderAddress;
  UnicodeString SenderName;
  UnicodeString SenderDomain;
  int SessionTimeoutSeconds = 120;  // the whole exchange with the SMTP server
};

// Reads QUORVEL_SMTP_HOST, QUORVEL_SMTP_PORT, QUORVEL_SMTP_TIMEOUT, QUORVEL_SENDER_ADDRESS,
// QUORVEL_SENDER_NAME and QUORVEL_SENDER_DOMAIN, with their defaults; raises Exception for a port that
// is not 1 to 65535 or a timeout that is not 1 to 86400 seconds.
TMailSettings ReadMailSettings();
