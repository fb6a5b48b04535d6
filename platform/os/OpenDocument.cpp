#include "platform/os/OpenDocument.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace os {

bool OpenDocument(const UnicodeString& address) {
  const char* configured = std::getenv("QUORVEL_OPEN_COMMAND");
  const std::string program = configured && *configured ? configured : "xdg-open";
  const std::string argument = address.ToUtf8();
  // Everything the child needs is prepared before fork: only async-signal-safe calls follow it.
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (child == 0) {
    // The opener runs in a grandchild, so that nobody has to wait for it and it leaves no zombie; a
    // byte on the pipe tells the parent that it could not be started.
    const pid_t opener = fork();
    if (opener == 0) {
      execvp(argv[0], argv);
      const char failed = 1;
      (void)!write(pipeFds[1], &failed, 1);
      _exit(127);
    }
    _exit(opener < 0 ? 1 : 0);
  }
  close(pipeFds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  char failed = 0;
  ssize_t n;
  while ((n = read(pipeFds[0], &failed, 1)) < 0 && errno == EINTR) {
  }
  close(pipeFds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

}  // namespace os
