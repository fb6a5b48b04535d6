// A form with an objects list and a translation list, for the tests of the entry kinds: components
// added by name, records loaded as a form file holds them, entries looked up by name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vcl/Forms.h"
#include "translation/Ttranslatedcontrolslist.h"

class EntryListFixture : public testing::Test {
protected:
  template <class T>
  T* Add(TComponent* owner, const wchar_t* name) {
    auto* component = new T(owner);
    component->SetName(name);
    if (auto* control = dynamic_cast<TControl*>(static_cast<TComponent*>(component)))
      control->SetParent(dynamic_cast<TWinControl*>(owner));
    return component;
  }
  // A component of the form, listed as the translator's manager lists it.
  template <class T>
  T* Add(const wchar_t* name) {
    T* component = Add<T>(&form, name);
    objects.push_back({name, component});
    std::stable_sort(objects.begin(), objects.end(),
                     [](const auto& a, const auto& b) { return TranslationNamePrecedes(a.Name, b.Name); });
    return component;
  }

  void Load(std::initializer_list<std::vector<UnicodeString>> records) {
    std::vector<UnicodeString> lines;
    for (const auto& record : records) lines.insert(lines.end(), record.begin(), record.end());
    list.LoadFromLines(lines);
  }
  // A record of caption lines only, as item entries have.
  static std::vector<UnicodeString> Captions(const UnicodeString& typeName, const UnicodeString& name,
                                             const UnicodeString& english, const UnicodeString& french) {
    return {typeName + L" Name : " + name, L" English-Section", L" - Caption: " + english, L" French-Section",
            L" - Caption: " + french};
  }

  std::vector<UnicodeString> Names() const {
    std::vector<UnicodeString> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i]->NamePath);
    return names;
  }
  TTranslatedControl* Entry(const UnicodeString& name) const {
    for (int i = 0; i < list.GetCount(); ++i)
      if (list[i]->NamePath == name) return list[i];
    return nullptr;
  }
  // Captures the current language from the components, as before a save, and sorts.
  void Adjust(vx::TLanguage language) { list.AdjustList(objects, language); }
  void Apply(vx::TLanguage language) { list.ChangeLanguage(objects, language); }

  TForm form{nullptr};
  TObjectsList objects;
  TTranslatedControlsList list;
};
