/*
 * Starts a program through a double fork: the child forks a runner and exits at once, so the
 * caller waits only for that short-lived child, and the runner is never ours to reap. A
 * close-on-exec pipe brings back a two-byte report, a step letter and errno, when the runner
 * cannot enter the folder or exec, or the child cannot fork; nothing to read means exec succeeded.
 */
#include "platform/os/StartDetached.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"

namespace os {

bool StartDetached(const std::vector<std::string>& arguments, const UnicodeString& folderName, bool searchPath,
                   UnicodeString& error) {
  // An empty native folder is what the runner takes as staying in our folder.
  const std::string folder = folderName.IsEmpty() ? std::string() : rtl::ToNativePath(folderName);
  // Everything the child needs is prepared before fork: only async-signal-safe calls follow it.
  std::vector<std::string> texts(arguments);
  // argv points into texts, so texts must live until exec; the trailing null ends the list execv
  // expects.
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
    // What went wrong travels back as the step and errno on the pipe, which closes by itself when exec
    // succeeds.
    const pid_t runner = fork();
    if (runner == 0) {
      char step = 'd';
      if (folder.empty() || chdir(folder.c_str()) == 0) {
        step = 'e';
        if (searchPath) {
          execvp(argv[0], argv.data());
        } else {
          execv(argv[0], argv.data());
        }
      }
      // errno goes as one byte; the parent reads it back unsigned.
      const char code[2] = {step, static_cast<char>(errno)};
      (void)!write(pipeFds[1], code, 2);
      _exit(127);
    }
    if (runner < 0) {
      const char code[2] = {'f', static_cast<char>(errno)};
      (void)!write(pipeFds[1], code, 2);
    }
    // The child's exit status is never looked at: waiting for it only reaps it.
    _exit(runner < 0 ? 1 : 0);
  }
  // Our write end is closed first, or the read below could never reach end of file.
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
  // Only a folder failure names the folder; exec and fork failures carry the system text alone.
  if (code[0] == 'd')
    error = L"the folder " + ShownQuoted(folderName) + L" cannot be entered: " + error;
  return false;
}

}  // namespace os
