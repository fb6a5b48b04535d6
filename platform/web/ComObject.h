// Reference counting and interface look-up for our objects of the component object model: an object
// derives from TComObject with the interfaces it gives out, the first of which also stands for IUnknown.
#pragma once

#include <atomic>

#include "platform/web/ComTypes.h"

// The identifier of each interface that our objects give out.
constexpr const IID& InterfaceIdOf(const IDispatch*) { return IID_IDispatch; }
constexpr const IID& InterfaceIdOf(const ITypeInfo*) { return IID_ITypeInfo; }
constexpr const IID& InterfaceIdOf(const IDocHostUIHandler*) { return IID_IDocHostUIHandler; }
constexpr const IID& InterfaceIdOf(const ICustomDoc*) { return IID_ICustomDoc; }

template <class TFirst, class... TOthers>
class TComObject : public TFirst, public TOthers... {
public:
  TComObject(const TComObject&) = delete;
  TComObject& operator=(const TComObject&) = delete;

  // E_POINTER for a null out-pointer; E_NOINTERFACE, with the out-pointer emptied, for an interface the
  // object does not give. A pointer given out holds a reference.
  HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
    if (!ppvObject) return E_POINTER;
    *ppvObject = riid == IID_IUnknown ? static_cast<void*>(static_cast<TFirst*>(this)) : Find<TFirst, TOthers...>(riid);
    if (!*ppvObject) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++FRefCount; }
  // The object ends when its count reaches 0.
  ULONG Release() override {
    const ULONG count = --FRefCount;
    if (count == 0) delete this;
    return count;
  }

protected:
  TComObject() = default;  // count 1: the maker's reference
  // Only Release ends the object: others may still hold references.
  virtual ~TComObject() = default;

private:
  template <class... TInterfaces>
  void* Find(REFIID riid) {
    void* found = nullptr;
    ((found = found ? found : riid == InterfaceIdOf(static_cast<TInterfaces*>(nullptr)) ? static_cast<TInterfaces*>(this) : nullptr), ...);
    return found;
  }

  std::atomic<ULONG> FRefCount{1};
};
