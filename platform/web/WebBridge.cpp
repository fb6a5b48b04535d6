/*
 * Turns the JSON text of a page's bridge request into a TBridgeRequest, runs a call on an
 * IDispatch object, and turns its result or failure into a JSON reply. It also works out the
 * origins and local folders that the browser's trust checks compare. DecodeBridgeRequest must
 * succeed before CallExternal is given the request. Both kinds of reply are a compact object whose
 * "ok" field tells the bridge script whether to return "value" or throw "error". BridgeScript
 * builds the page side, which sends these requests through prompt with the marker and the token it
 * is given.
 */
#include "platform/web/WebBridge.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cmath>
#include <limits>

#include "platform/rtl/SysUtils.h"

namespace {

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }
UnicodeString FromQ(const QString& text) { return UnicodeString(text.toStdWString()); }

std::string Serialized(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

VARIANT FromJson(const QJsonValue& value) {
  VARIANT v;
  switch (value.type()) {
    case QJsonValue::String:
      v.vt = VT_BSTR;
      v.bstrVal = FromQ(value.toString());
      break;
    // Whole numbers within LONG's range become VT_I4 so they reach int parameters without loss: 3
    // gives VT_I4, while 2.5 or 3e10 stay VT_R8.
    case QJsonValue::Double: {
      const double number = value.toDouble();
      if (number == std::trunc(number) && number >= std::numeric_limits<LONG>::min() &&
          number <= std::numeric_limits<LONG>::max()) {
        v.vt = VT_I4;
        v.lVal = static_cast<LONG>(number);
      } else {
        v.vt = VT_R8;
        v.dblVal = number;
      }
      break;
    }
    case QJsonValue::Bool:
      v.vt = VT_BOOL;
      v.boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case QJsonValue::Null: v.vt = VT_NULL; break;
    case QJsonValue::Array:
    // Only the type is set, with no object behind it.
    case QJsonValue::Object: v.vt = VT_DISPATCH; break;
    default: break;
  }
  return v;
}

}  // namespace

bool DecodeBridgeRequest(std::string_view json, TBridgeRequest& request, UnicodeString& error) {
  // Reset first, so that a refused request leaves no fields of an earlier one behind. The size is
  // checked before parsing, so oversized text is never parsed.
  request = TBridgeRequest{};
  if (json.size() > MaxBridgeRequestBytes) {
    error = L"the request is too large";
    return false;
  }
  QJsonParseError parseError;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &parseError);
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    error = L"the request is not a JSON object";
    return false;
  }
  const QJsonObject object = document.object();
  const QJsonValue token = object.value(QStringLiteral("token"));
  const QJsonValue op = object.value(QStringLiteral("op"));
  if (!token.isString() || !op.isString()) {
    error = L"the request names no operation";
    return false;
  }
  request.Token = token.toString().toStdString();
  // A missing or non-string page reads as an empty string, for which OriginOf and LocalFolderOf
  // both give empty.
  request.Page = FromQ(object.value(QStringLiteral("page")).toString());
  // A describe needs only the token and page, so name and args are not read for it.
  if (op.toString() == QStringLiteral("describe")) {
    request.Kind = TBridgeRequest::Describe;
    return true;
  }
  if (op.toString() != QStringLiteral("call")) {
    error = L"unknown operation";
    return false;
  }
  request.Kind = TBridgeRequest::Call;
  const QJsonValue name = object.value(QStringLiteral("name"));
  const QJsonValue args = object.value(QStringLiteral("args"));
  // The name is later passed to GetIDsOfNames as a zero-terminated string, so an embedded NUL
  // would cut it short.
  if (!name.isString() || name.toString().isEmpty() || name.toString().size() > 256 ||
      name.toString().contains(QChar(0))) {
    error = L"the request names no member";
    return false;
  }
  // Missing args means a call with none, because toArray of an undefined value gives an empty
  // list.
  if (!args.isArray() && !args.isUndefined()) {
    error = L"the arguments are not a list";
    return false;
  }
  const QJsonArray list = args.toArray();
  if (static_cast<std::size_t>(list.size()) > MaxBridgeArgs) {
    error = L"too many arguments";
    return false;
  }
  request.Name = FromQ(name.toString());
  for (const QJsonValue& arg : list) request.Args.push_back(FromJson(arg));
  return true;
}

std::string BridgeReply(const VARIANT& value) {
  QJsonObject reply{{QStringLiteral("ok"), true}};
  switch (value.vt) {
    case VT_BSTR: reply.insert(QStringLiteral("value"), ToQ(value.bstrVal)); break;
    case VT_I4:
    case VT_INT: reply.insert(QStringLiteral("value"), value.lVal); break;
    case VT_R8:
      // JSON has no NaN or infinity, so such a result is sent as null.
      reply.insert(QStringLiteral("value"), std::isfinite(value.dblVal) ? QJsonValue(value.dblVal) : QJsonValue());
      break;
    case VT_BOOL: reply.insert(QStringLiteral("value"), value.boolVal != VARIANT_FALSE); break;
    case VT_NULL: reply.insert(QStringLiteral("value"), QJsonValue()); break;
    default: break;  // nothing: the script gets undefined
  }
  return Serialized(reply);
}

std::string BridgeError(const UnicodeString& message) {
  return Serialized(QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), ToQ(message)}});
}

std::string CallExternal(IDispatch& external, const TBridgeRequest& request) {
  const UnicodeString where = L"window.external." + request.Name + L": ";
  LPOLESTR names[1] = {request.Name.c_str()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = external.GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id);
  if (FAILED(hr)) return BridgeError(where + HResultText(hr));
  // DISPPARAMS holds its arguments last first, so the list is reversed. argErr from Invoke then
  // counts from the end: with three arguments, argErr 0 is argument 3.
  std::vector<VARIANT> reversed(request.Args.rbegin(), request.Args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  VARIANT result;
  EXCEPINFO info;
  UINT argErr = 0;
  hr = external.Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &params, &result, &info, &argErr);
  if (hr == DISP_E_EXCEPTION)
    return BridgeError(info.bstrDescription.IsEmpty() ? where + HResultText(hr) : info.bstrDescription);
  if ((hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW) && argErr < reversed.size())
    return BridgeError(where + L"argument " + IntToStr(reversed.size() - argErr) + L": " + HResultText(hr));
  if (FAILED(hr)) return BridgeError(where + HResultText(hr));
  return BridgeReply(result);
}

UnicodeString OriginOf(const UnicodeString& url) {
  const QUrl parsed(ToQ(url));
  const QString scheme = parsed.scheme().toLower();
  // All local files share one origin, whatever their path; LocalFolderOf is what tells them apart.
  if (scheme == QStringLiteral("file")) return L"file://";
  if (scheme.isEmpty() || parsed.host().isEmpty()) return UnicodeString();
  int defaultPort = -1;
  if (scheme == QStringLiteral("http") || scheme == QStringLiteral("ws")) defaultPort = 80;
  else if (scheme == QStringLiteral("https") || scheme == QStringLiteral("wss")) defaultPort = 443;
  const int port = parsed.port(defaultPort);
  QString origin = scheme + QStringLiteral("://") + parsed.host().toLower();
  if (port >= 0) origin += QLatin1Char(':') + QString::number(port);
  return FromQ(origin);
}

UnicodeString LocalFolderOf(const UnicodeString& url) {
  const QUrl parsed(ToQ(url));
  // A file address that names a host gets no folder.
  if (parsed.scheme().toLower() != QStringLiteral("file") || !parsed.host().isEmpty()) return UnicodeString();
  const QString path = QDir::cleanPath(parsed.path());
  // A relative path has no folder to trust.
  if (!path.startsWith(QLatin1Char('/'))) return UnicodeString();
  // A folder's own address ends in '/'; a file's folder is what comes before its name.
  const QString folder = parsed.path().endsWith(QLatin1Char('/')) ? path : path.left(path.lastIndexOf(QLatin1Char('/')));
  return FromQ(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

std::string BridgeScript(std::string_view token) {
  // The closure keeps the token from scripts of the page. All it uses is taken before any of them runs,
  // and a request is built as text from strings alone: from the moment the token is used until prompt
  // has it, nothing is looked up on an object the page can reach, so no code of the page runs (a setter
  // on Object.prototype, a toJSON, a replaced JSON.stringify). The arguments, which are the page's own,
  // are made text before.
  std::string script = R"JS((function () {
  "use strict";
  const marker = "MARKER", token = "TOKEN", page = window.location.href;
  const ask = window.prompt.bind(window), stringify = JSON.stringify, parse = JSON.parse, Failure = Error;
  const head = '{"token":"' + token + '","page":' + stringify(page) + ',';
  const request = function (rest) {
    const answer = ask(marker, head + rest);
    if (typeof answer !== "string") throw new Failure("window.external is not available");
    const reply = parse(answer);
    if (reply.ok !== true) throw new Failure(reply.error);
    return reply.value;
  };
  let offered = false;
  try { offered = request('"op":"describe"}') === true; } catch (e) { return; }
  if (!offered) return;
  const members = new Proxy(Object.create(null), {
    get: function (target, name) {
      if (typeof name !== "string" || name === "then") return undefined;
      return function (...args) {
        const list = stringify(args);
        if (typeof list !== "string") throw new Failure("window.external." + name + ": the arguments cannot be sent");
        return request('"op":"call","name":' + stringify(name) + ',"args":' + list + '}');
      };
    }
  });
  Object.defineProperty(window, "external", {value: members, writable: false, configurable: false});
})();)JS";
  // MARKER is replaced first. The browser's token is made of hex digits only, so it goes into its
  // quotes without escaping.
  script.replace(script.find("MARKER"), 6, BridgeMarker);
  script.replace(script.find("TOKEN"), 5, token);
  return script;
}
