// Fuzz target of the form-file reader: any bytes either read into a form or raise the platform's
// Exception; whatever parses must come back from the formatter in a form that parses again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/report/ReportComponents.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclClasses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterVclClasses();
  RegisterReportClasses();
  UnicodeString text = UnicodeString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  TFormObject tree;
  try {
    tree = ParseFormText(text);
  } catch (const Exception&) {
    return 0;
  }
  // The canonical text of a parsed file is itself a form file.
  ParseFormText(FormatFormText(tree));
  TForm form(nullptr);
  try {
    TReader reader(&form);
    reader.ReadRoot(tree);
  } catch (const Exception&) {
    return 0;
  }
  WriteFormText(&form);
  return 0;
}
