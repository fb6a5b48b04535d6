// The callback class that page scripts reach through window.external, and its dispatch table: the
// five methods in their fixed order, each table entry naming one of them, its dispatch identifier,
// its parameters' variant types and its result type. Programs derive from TCppCallBack.
#pragma once

#include "platform/rtl/UnicodeString.h"
#include "platform/web/DispTypeInfo.h"

namespace vx {

class TCppCallBack {
public:
  virtual void DummyRequiredEmptyMethod() {}
  virtual void SayHello() {}
  virtual void SayHello1(const UnicodeString& param1) {}
  virtual void SayHello2(const UnicodeString& param1, const UnicodeString& param2) {}
  virtual UnicodeString SayHelloWithReturnValue(int param1) { return UnicodeString(); }
  // Last, so that the methods keep the first places of the class.
  virtual ~TCppCallBack() = default;
};

// The table CreateDispTypeInfo builds the callback's type information from (five entries).
INTERFACEDATA* CppCallBackInterfaceData();

}  // namespace vx
