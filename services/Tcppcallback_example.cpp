/*
 * Holds the static dispatch table for TCppCallBack and gives out its address.
 */
#include "services/Tcppcallback_example.h"

namespace vx {

namespace {

PARAMDATA SayHello1Params[] = {{L"param1", VT_BSTR}};
PARAMDATA SayHello2Params[] = {{L"param1", VT_BSTR}, {L"param2", VT_BSTR}};
PARAMDATA SayHelloWithReturnValueParams[] = {{L"param1", VT_INT}};

// In each entry, the third and fourth numbers run from 0 to 4 in the order TCppCallBack declares
// its methods, and the sixth is the parameter count, which matches the length of its PARAMDATA
// array. Reordering the class's methods or these entries therefore changes which method a call
// reaches.
METHODDATA CppCallBackMethods[] = {
    {L"DummyRequiredEmptyMethod", nullptr, 0, 0, CC_CDECL, 0, DISPATCH_METHOD, VT_EMPTY,
     DispMethod<&TCppCallBack::DummyRequiredEmptyMethod>()},
    {L"SayHello", nullptr, 1, 1, CC_CDECL, 0, DISPATCH_METHOD, VT_EMPTY, DispMethod<&TCppCallBack::SayHello>()},
    {L"SayHello1", SayHello1Params, 2, 2, CC_CDECL, 1, DISPATCH_METHOD, VT_EMPTY, DispMethod<&TCppCallBack::SayHello1>()},
    {L"SayHello2", SayHello2Params, 3, 3, CC_CDECL, 2, DISPATCH_METHOD, VT_EMPTY, DispMethod<&TCppCallBack::SayHello2>()},
    {L"SayHelloWithReturnValue", SayHelloWithReturnValueParams, 4, 4, CC_CDECL, 1, DISPATCH_METHOD, VT_BSTR,
     DispMethod<&TCppCallBack::SayHelloWithReturnValue>()},
};

// The 5 must equal the number of entries in CppCallBackMethods.
INTERFACEDATA CppCallBackInterface = {CppCallBackMethods, 5};

}  // namespace

// The table has static storage, so every call returns the same pointer, valid for the whole run.
INTERFACEDATA* CppCallBackInterfaceData() { return &CppCallBackInterface; }

}  // namespace vx
