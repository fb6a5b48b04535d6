// Starting a program by its full path (see StartProgram.h).
#include "platform/os/StartProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/rtl/Paths.h"

namespace os {

bool StartProgram(const UnicodeString& executable, const UnicodeString& workingFolder,
                  const std::vector<UnicodeString>& arguments, UnicodeString& error) {
  const std::string program = rtl::ToNativePath(executable);
  const std::string folder = workingFolder.IsEmpty() ? std::string() : rtl::ToNativePath(workingFolder);
  if (program.empty() || program[0] != '/') {
    error = L"\"" + executable + L"\" is not the full path of a program";
    return false;
  }
  // Everything the child needs is prepared before fork: only async-signal-safe calls follow it.
  std::vector<std::string> texts{program};
  for (const auto& argument : arguments) texts.push_back(argument.ToUtf8());
  std::vector<char*> argv;
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    error = rtl::LastSystemErrorText();
    return false;
  }
  const pid_t child = fork();
  if (child < 0) {
    error = rtl::LastSystemErrorText();
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (child == 0) {
    // The program runs in a grandchild, so that nobody waits for it and it leaves no zombie. What went
    // wrong travels back as errno on the pipe, which closes by itself when exec succeeds.
    const pid_t runner = fork();
    if (runner == 0) {
      char step = 'd';
      if (folder.empty() || chdir(folder.c_str()) == 0) {
        step = 'e';
        execv(argv[0], argv.data());
      }
      const char code[2] = {step, static_cast<char>(errno)};
      (void)!write(pipeFds[1], code, 2);
      _exit(127);
    }
    if (runner < 0) {
      const char code[2] = {'f', static_cast<char>(errno)};
      (void)!write(pipeFds[1], code, 2);
    }
    _exit(runner < 0 ? 1 : 0);
  }
  close(pipeFds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  unsigned char code[2] = {0, 0};
  ssize_t n;
  while ((n = read(pipeFds[0], code, 2)) < 0 && errno == EINTR) {
  }
  close(pipeFds[0]);
  if (n <= 0) return true;
  error = rtl::SystemErrorText(code[1]);
  if (code[0] == 'd') error = L"the folder \"" + workingFolder + L"\" cannot be entered: " + error;
  return false;
}

}  // namespace os
