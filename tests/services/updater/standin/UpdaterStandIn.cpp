// A stand-in for the updater program, started by the updater tests under the name
// "LindqarUpdater.exe": it writes to $QUORVEL_STANDIN_RECORD its working folder, its arguments and the
// hand-over file it finds in $TMPDIR, then stays alive for $QUORVEL_STANDIN_SECONDS seconds (default 0).
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  const char* record = std::getenv("QUORVEL_STANDIN_RECORD");
  if (record && *record) {
    char folder[4096] = {};
    if (!getcwd(folder, sizeof folder)) folder[0] = '\0';
    const char* tmp = std::getenv("TMPDIR");
    std::ifstream handOver(std::string(tmp ? tmp : "/tmp") + "/LocalApplicationInfo.txt", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(handOver)), std::istreambuf_iterator<char>());
    const std::string temporary = std::string(record) + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary);
      out << "folder=" << folder << "\n";
      out << "arguments=" << argc - 1 << "\n";
      out << "handover=" << (handOver ? "yes" : "no") << "\n" << content;
    }
    std::rename(temporary.c_str(), record);
  }
  const char* seconds = std::getenv("QUORVEL_STANDIN_SECONDS");
  if (seconds && *seconds) sleep(static_cast<unsigned>(std::atoi(seconds)));
  return 0;
}
