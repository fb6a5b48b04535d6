// The platform's exception family: every library failure is an Exception carrying a message text.
#pragma once

#include <exception>
#include <string>

#include "platform/rtl/UnicodeString.h"

// Root of every exception here. Message keeps the text and FWhat a UTF-8 copy made once, so what()
// returns a pointer that stays valid as long as the exception lives.
class Exception : public std::exception {
public:
  explicit Exception(const UnicodeString& message) : Message(message), FWhat(message.ToUtf8()) {}
  const char* what() const noexcept override { return FWhat.c_str(); }
  UnicodeString Message;

private:
  std::string FWhat;
};

// Declares a class derived from Base that adds only a constructor forwarding the message.
#define QUORVEL_EXCEPTION(Name, Base)                                      \
  class Name : public Base {                                               \
  public:                                                                  \
    explicit Name(const UnicodeString& message) : Base(message) {}         \
  };

// Each of these derives from Exception, some through another class: catching EStreamError also
// catches EFCreateError, EFOpenError, EReadError and EWriteError.
QUORVEL_EXCEPTION(EAbort, Exception)
QUORVEL_EXCEPTION(EConvertError, Exception)
QUORVEL_EXCEPTION(ERangeError, Exception)
QUORVEL_EXCEPTION(EListError, Exception)
QUORVEL_EXCEPTION(EStringListError, Exception)
QUORVEL_EXCEPTION(EArgumentException, Exception)
QUORVEL_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
QUORVEL_EXCEPTION(EInvalidOperation, Exception)
QUORVEL_EXCEPTION(EInvalidPointer, Exception)
QUORVEL_EXCEPTION(EOSError, Exception)
QUORVEL_EXCEPTION(EStreamError, Exception)
QUORVEL_EXCEPTION(EFCreateError, EStreamError)
QUORVEL_EXCEPTION(EFOpenError, EStreamError)
QUORVEL_EXCEPTION(EReadError, EStreamError)
QUORVEL_EXCEPTION(EWriteError, EStreamError)
QUORVEL_EXCEPTION(EInOutError, Exception)
QUORVEL_EXCEPTION(EComponentError, Exception)
QUORVEL_EXCEPTION(EParserError, Exception)
