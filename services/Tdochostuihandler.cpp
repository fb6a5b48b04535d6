/*
 * Implements the two document callbacks the browser asks this host about: the right-click menu and
 * the external object for scripts. Every constructor starts with Initialize. With a callback, a
 * constructor also creates an external dispatch object and holds it twice: once as
 * FExternalObject, and once more through SetExternal.
 */
#include "services/Tdochostuihandler.h"

#include "services/Texternaldispatchforcppcallback.h"

namespace vx {

TDocHostUiHandler::TDocHostUiHandler() { Initialize(); }

TDocHostUiHandler::TDocHostUiHandler(TPopupMenu& popupMenu) {
  Initialize();
  FPopupMenu = &popupMenu;
}

TDocHostUiHandler::TDocHostUiHandler(TCppCallBack& callBack) {
  Initialize();
  AttachCallBack(callBack);
}

TDocHostUiHandler::TDocHostUiHandler(TPopupMenu& popupMenu, TCppCallBack& callBack) {
  Initialize();
  FPopupMenu = &popupMenu;
  AttachCallBack(callBack);
}

TDocHostUiHandler::~TDocHostUiHandler() {
  SetExternal(nullptr);
  // Releases the reference from the object's creation at count 1; SetExternal above has already
  // dropped the second one.
  if (FExternalObject) FExternalObject->Release();
}

void TDocHostUiHandler::Initialize() {
  FExternal = nullptr;
  FExternalObject = nullptr;
  FPopupMenu = nullptr;
}

void TDocHostUiHandler::AttachCallBack(TCppCallBack& callBack) {
  FExternalObject = new TExternalDispatchForCppCallBack(callBack);
  SetExternal(FExternalObject);
}

void TDocHostUiHandler::SetExternal(IDispatch* external) {
  // The new reference first: releasing the old one could end the very object being set.
  if (external) external->AddRef();
  if (FExternal) FExternal->Release();
  FExternal = external;
}

HRESULT TDocHostUiHandler::ShowContextMenu(DWORD, POINT* point, IUnknown*, IDispatch*) {
  if (FPopupMenu) {
    if (!point) return E_POINTER;
    FPopupMenu->Popup(point->x, point->y);
    return S_OK;
  }
  // E_NOTIMPL lets the browser show its own menu, while S_OK tells it the menu was handled, so no
  // menu appears.
  return FBrowserMenuAllowed ? E_NOTIMPL : S_OK;
}

HRESULT TDocHostUiHandler::GetExternal(IDispatch** dispatch) {
  if (!dispatch) return E_POINTER;
  if (!FExternal) {
    *dispatch = nullptr;
    return E_NOTIMPL;
  }
  // The caller receives its own reference and must release it.
  FExternal->AddRef();
  *dispatch = FExternal;
  return S_OK;
}

}  // namespace vx
