// The bridge between page scripts and the browser's external object. A script injected into each main
// frame gives window.external its members; each call is a synchronous request (JSON) that the page
// sends with a reserved marker and the browser's secret token, answered at once with the result or
// the error the script then throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/web/ComTypes.h"

// The message the bridge's requests carry, so that other prompts of the page stay ordinary prompts.
inline constexpr std::string_view BridgeMarker = "quorvel-external-request";

struct TBridgeRequest {
  enum TKind { Describe, Call };
  TKind Kind = Describe;
  std::string Token;
  // The address of the page that asks, as the bridge script found it before any script of the page ran;
  // it tells local pages apart, which share one origin.
  UnicodeString Page;
  UnicodeString Name;         // the member called
  std::vector<VARIANT> Args;  // in the order the script gave them
};

// Largest request and argument count the bridge takes; larger requests are refused undecoded.
inline constexpr std::size_t MaxBridgeRequestBytes = 1 << 20;
inline constexpr std::size_t MaxBridgeArgs = 64;

// Reads a request; false with the reason when the text is not one. Strings become VT_BSTR, whole
// numbers within 32 bits VT_I4, other numbers VT_R8, booleans VT_BOOL, null VT_NULL, a missing
// argument VT_EMPTY, objects and arrays VT_DISPATCH without a value (no declared type takes them).
bool DecodeBridgeRequest(std::string_view json, TBridgeRequest& request, UnicodeString& error);

std::string BridgeReply(const VARIANT& value);
std::string BridgeError(const UnicodeString& message);

// Calls a member on an external object as a script would: names to identifiers, then Invoke.
std::string CallExternal(IDispatch& external, const TBridgeRequest& request);

// The origin of an address: "scheme://host[:port]" in lower case, "file://" for local files, empty
// for addresses without one (about:blank, data:).
UnicodeString OriginOf(const UnicodeString& url);

// The folder of a local file's address, with its closing '/' ("file:///srv/help/a.html" gives
// "/srv/help/"; a folder's own address gives itself); empty for any other address.
UnicodeString LocalFolderOf(const UnicodeString& url);

// The script that defines window.external for the page when the browser offers it.
std::string BridgeScript(std::string_view token);
