// The browser document's UI handler: chooses what a right click shows (the host's pop-up menu, the
// browser's own menu, or nothing) and hands page scripts the external object. Every other question of
// the document is left to the browser.
#pragma once

#include "platform/vcl/Menus.h"
#include "platform/web/ComObject.h"
#include "services/Tcppcallback_example.h"

namespace vx {

class TExternalDispatchForCppCallBack;

class TDocHostUiHandler final : public TComObject<IDocHostUIHandler> {
public:
  // Each starts with count 1. The menu and the callback are borrowed; a callback gets an external
  // object of its own.
  TDocHostUiHandler();
  explicit TDocHostUiHandler(TPopupMenu& popupMenu);
  explicit TDocHostUiHandler(TCppCallBack& callBack);
  TDocHostUiHandler(TPopupMenu& popupMenu, TCppCallBack& callBack);
  TDocHostUiHandler(const TDocHostUiHandler&) = delete;
  TDocHostUiHandler& operator=(const TDocHostUiHandler&) = delete;

  // Holds a reference to the new external (which may be empty) and lets the old one go.
  void SetExternal(IDispatch* external);
  // Without a pop-up menu: true lets the browser show its own menu, false shows none.
  void SetIsDefaultContextMenuFromBrowserEnabled(bool enabled) { FBrowserMenuAllowed = enabled; }
  bool IsDefaultContextMenuFromBrowserEnabled() const { return FBrowserMenuAllowed; }

  HRESULT ShowContextMenu(DWORD id, POINT* point, IUnknown* commandTarget, IDispatch* object) override;
  HRESULT GetExternal(IDispatch** dispatch) override;
  HRESULT GetHostInfo(DOCHOSTUIINFO*) override { return E_NOTIMPL; }
  HRESULT ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*, IOleInPlaceUIWindow*) override {
    return E_NOTIMPL;
  }
  HRESULT HideUI() override { return E_NOTIMPL; }
  HRESULT UpdateUI() override { return E_NOTIMPL; }
  HRESULT EnableModeless(BOOL) override { return E_NOTIMPL; }
  HRESULT OnDocWindowActivate(BOOL) override { return E_NOTIMPL; }
  HRESULT OnFrameWindowActivate(BOOL) override { return E_NOTIMPL; }
  HRESULT ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return E_NOTIMPL; }
  HRESULT TranslateAcceleratorW(MSG*, const GUID*, DWORD) override { return E_NOTIMPL; }
  HRESULT GetOptionKeyPath(wchar_t**, DWORD) override { return E_NOTIMPL; }
  HRESULT GetDropTarget(IDropTarget*, IDropTarget**) override { return E_NOTIMPL; }
  HRESULT TranslateUrl(DWORD, wchar_t*, wchar_t**) override { return E_NOTIMPL; }
  HRESULT FilterDataObject(IDataObject*, IDataObject**) override { return E_NOTIMPL; }

private:
  // The browser's document holds a reference of its own.
  ~TDocHostUiHandler() override;
  void Initialize();
  void AttachCallBack(TCppCallBack& callBack);

  IDispatch* FExternal = nullptr;                           // one reference held
  TExternalDispatchForCppCallBack* FExternalObject = nullptr;  // our own reference
  TPopupMenu* FPopupMenu = nullptr;
  bool FBrowserMenuAllowed = true;
};

}  // namespace vx
