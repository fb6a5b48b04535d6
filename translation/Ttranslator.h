// The translator component: dropped on a form (or a frame), it keeps the English and French captions,
// hints and geometry of the owner's components in the form file and switches all of them to a language
// with one call. Only one translator may sit on a form.
#pragma once

#include <memory>

#include "platform/rtl/Language.h"
#include "platform/vcl/Classes.h"
#include "translation/Tpropertytypetranslator.h"
#include "translation/Ttranslatedcontrolslist.h"
#include "translation/Ttranslatormanager.h"

class TReader;
class TWriter;

class TTranslator : public TComponent {
  VX_CLASS(TTranslator, TComponent)
public:
  // A second translator on the same owner is refused: a message says so and the owner lets it go.
  explicit TTranslator(TComponent* owner);
  ~TTranslator() override;
  // Warns that the inactive language's texts go with a translator removed from its form.
  void BeforeDestruction() override;
  // At run time a form takes the size its translator keeps for the language it was stored in, the size
  // every switch to that language gives it: the form file keeps the client size apart, and the two need
  // not agree.
  void Loaded() override;

  void Translate(const vx::TLanguage& language) { SetLanguage(language); }
  // Applies the language to the owner's components (again at run time even when it is current).
  void SetLanguage(vx::TLanguage language);
  vx::TLanguage Language() const { return FLanguage; }

  // Null for a translator refused as a duplicate.
  TTranslatorManager* GetTranslatorManager() const { return FTranslatorManager.get(); }
  TPropertyTypeTranslator* EditProperties() const { return FEditProperties.get(); }
  void SetEditProperties(TPropertyTypeTranslator* value) { FEditProperties->Assign(value); }
  TTranslatedControlsList& TranslatedControls() { return FTranslatedControls; }

  // False when owner already owns another translator (a class derived from it does not count).
  bool IsOnlyTranslatorOnForm(TComponent* owner) const;
  void GetPositionSizeFrom(const UnicodeString& geometry, TComponentProperties& properties);

  void DefineProperties(TFiler* filer) override;
  // Raises EReadError for an identifier that names no language.
  void ReadDataLanguage(TReader* reader);
  void WriteDataLanguage(TWriter* writer);
  void ReadControlTranslation(TReader* reader);
  void WriteControlTranslation(TWriter* writer);

  TNotifyEvent OnLanguageChange;
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TTranslatorManager> FTranslatorManager;
  vx::TLanguage FLanguage = vx::lgEnglish;
  std::unique_ptr<TPropertyTypeTranslator> FEditProperties = std::make_unique<TPropertyTypeTranslator>();
  TTranslatedControlsList FTranslatedControls;
  bool FBusy = false;
};
