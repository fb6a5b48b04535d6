// Starting a program by its full path (see StartProgram.h).
#include "platform/os/StartProgram.h"

#include <string>

#include "platform/os/StartDetached.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"

namespace os {

bool StartProgram(const UnicodeString& executable, const UnicodeString& workingFolder,
                  const std::vector<UnicodeString>& arguments, UnicodeString& error) {
  const std::string program = rtl::ToNativePath(executable);
  // A relative path would be resolved by execv against the working folder the runner has just
  // entered.
  if (program.empty() || program[0] != '/') {
    error = ShownQuoted(executable) + L" is not the full path of a program";
    return false;
  }
  // The program's path is also argv[0]; each argument goes as its own UTF-8 element, and
  // searchPath false makes execv take the path as given.
  std::vector<std::string> texts{program};
  for (const auto& argument : arguments) texts.push_back(argument.ToUtf8());
  return StartDetached(texts, workingFolder, false, error);
}

}  // namespace os
