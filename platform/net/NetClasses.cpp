// Registers the e-mail components (see NetClasses.h).
#include "platform/net/NetClasses.h"

#include "platform/net/IdMessage.h"
#include "platform/net/IdSMTP.h"

void RegisterNetClasses() {
  RegisterClasses<TIdMessage, TIdSMTP>();
}
