// The read-only registry over its export-format file: keys, the three kinds of values, the file's
// encodings, and the clear error a damaged file gets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/os/Registry.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test points QUORVEL_REGISTRY at registry.reg in its own temporary folder, and the earlier
// value is put back afterwards. TRegistry reads the file that this variable names.
class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* previous = std::getenv("QUORVEL_REGISTRY");
    if (previous) FPrevious = previous;
    setenv("QUORVEL_REGISTRY", (FFolder / "registry.reg").c_str(), 1);
  }
  void TearDown() override {
    // An empty earlier value is restored as unset.
    if (FPrevious.empty())
      unsetenv("QUORVEL_REGISTRY");
    else
      setenv("QUORVEL_REGISTRY", FPrevious.c_str(), 1);
  }
  // Each call replaces the whole file.
  void Write(const std::string& bytes) { testsupport::WriteFileBytes(FFolder / "registry.reg", bytes); }

  testsupport::TTempDir FFolder;
  std::string FPrevious;
};

// Covers a comment line, escaped backslashes and quotes, a dword, and an expandable string written
// as hex. It also has binary hex continued past a line ending in a backslash, a short root name,
// and the default value "@".
const char* const Export =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "; written by hand\r\n"
    "[HKEY_CURRENT_USER\\Software\\Lindqar\\LindqarUpdater]\r\n"
    "\"Path\"=\"C:\\\\Program Files\\\\Lindqar\\\\\"\r\n"
    "\"Quoted\"=\"say \\\"hi\\\"\"\r\n"
    "\"Count\"=dword:0000002a\r\n"
    "\"Expand\"=hex(2):25,00,41,00,00,00\r\n"
    "\"Blob\"=hex:01,02,\\\r\n"
    "  03\r\n"
    "\r\n"
    "[HKCU\\Software\\Other]\r\n"
    "@=\"default\"\r\n";

TEST_F(RegistryTest, ReadsKeysAndValues) {
  Write(Export);
  TRegistry registry;
  registry.RootKey = HKEY_CURRENT_USER;
  ASSERT_TRUE(registry.OpenKey(L"software\\LINDQAR\\LindqarUpdater", false));  // without regard to case
  EXPECT_EQ(L"C:\\Program Files\\Lindqar\\", registry.ReadString(L"path"));
  EXPECT_EQ(L"say \"hi\"", registry.ReadString(L"Quoted"));
  // dword:0000002a is 42.
  EXPECT_EQ(42, registry.ReadInteger(L"Count"));
  // A nonzero dword reads as true.
  EXPECT_TRUE(registry.ReadBool(L"Count"));
  EXPECT_EQ(L"%A", registry.ReadString(L"Expand"));
  EXPECT_EQ(rdBinary, registry.GetDataType(L"Blob"));
  EXPECT_FALSE(registry.ValueExists(L"Missing"));
  // A missing value reads as empty text, yet ReadInteger throws for it, as do reads of a value of
  // the other type.
  EXPECT_EQ(L"", registry.ReadString(L"Missing"));
  EXPECT_THROW(registry.ReadInteger(L"Missing"), ERegistryException);
  EXPECT_THROW(registry.ReadInteger(L"Path"), ERegistryException);
  EXPECT_THROW(registry.ReadString(L"Count"), ERegistryException);
  EXPECT_TRUE(registry.OpenKey(L"Software\\Other", false));  // HKCU stands for the current user
  EXPECT_EQ(L"default", registry.ReadString(L""));
  // Asking to create the key still fails, since the file is only read.
  EXPECT_FALSE(registry.OpenKey(L"Software\\Nothing", true));  // never created
  registry.RootKey = HKEY_LOCAL_MACHINE;
  // The same path under another root is not found: keys are kept per root.
  EXPECT_FALSE(registry.OpenKey(L"Software\\Other", false));
}

TEST_F(RegistryTest, ReadsTheEditorsUtf16Export) {
  // The text is built as UTF-8, widened, then written as UTF-16 with the FF FE mark and the low
  // byte first. Every character here fits in 16 bits.
  const std::string text = "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\K]\r\n\"Name\"=\"\xC3\xA9t\xC3\xA9\"\r\n";
  const std::wstring wide = UnicodeString::FromUtf8(text).Std();
  std::string bytes = "\xFF\xFE";
  for (wchar_t c : wide) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  Write(bytes);
  TRegistry registry;
  // RootKey is left at its default, which has to reach the file's current-user key.
  ASSERT_TRUE(registry.OpenKey(L"K", false));
  EXPECT_EQ(L"\u00e9t\u00e9", registry.ReadString(L"Name"));
}

TEST_F(RegistryTest, NoFileIsAnEmptyRegistry) {
  TRegistry registry;
  // The file is never written, so a missing file opens no key rather than throwing.
  EXPECT_FALSE(registry.OpenKey(L"Software\\Lindqar\\LindqarUpdater", false));
}

TEST_F(RegistryTest, AFileThatIsThereButCannotBeTrustedIsAnErrorNotAnEmptyRegistry) {
  Write(Export);
  const auto shared = FFolder / "shared";
  std::filesystem::create_directory(shared);
  // Makes the folder writable by everyone; a link inside it must be refused.
  ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
  std::filesystem::create_symlink(FFolder / "registry.reg", shared / "link.reg");
  ASSERT_EQ(mkfifo((FFolder / "fifo.reg").c_str(), 0600), 0);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {shared / "link.reg", "\"" + (shared / "link.reg").string() + "\" is a link in a folder other users can change"},
      {FFolder / "fifo.reg", "\"" + (FFolder / "fifo.reg").string() + "\" is a FIFO, not a regular file"},
  };
  for (const auto& [path, reason] : cases) {
    // Overrides the path set by SetUp; TearDown still restores the earlier value.
    setenv("QUORVEL_REGISTRY", path.c_str(), 1);
    TRegistry registry;
    try {
      registry.OpenKey(L"Software\\Other", false);
      ADD_FAILURE() << "read as an empty registry: " << path;
    } catch (const ERegistryException& e) {
      // Pos gives 0 when the text is absent.
      EXPECT_NE(0, e.Message.Pos(UnicodeString::FromUtf8(reason))) << e.Message;
    }
  }
}

TEST_F(RegistryTest, ADamagedFileNamesItsLine) {
  // The cases are a wrong header, a value before any key, an unclosed key and a dword of nine hex
  // digits, too many for 32 bits. They also include an unclosed string, an unquoted name and a hex
  // byte that is not hex.
  const std::pair<const char*, const char*> damaged[] = {
      {"REGEDIT9\r\n", "line 1"},
      {"REGEDIT4\r\n\"Name\"=\"v\"\r\n", "line 2"},
      {"REGEDIT4\r\n[HKCU\\K\r\n", "line 2"},
      {"REGEDIT4\r\n[HKCU\\K]\r\n\"Name\"=dword:123456789\r\n", "line 3"},
      {"REGEDIT4\r\n[HKCU\\K]\r\n\"Name\"=\"open\r\n", "line 3"},
      {"REGEDIT4\r\n[HKCU\\K]\r\nName=\"v\"\r\n", "line 3"},
      {"REGEDIT4\r\n[HKCU\\K]\r\n\"Name\"=hex:1g\r\n", "line 3"},
  };
  for (const auto& [text, line] : damaged) {
    Write(text);
    TRegistry registry;
    try {
      registry.OpenKey(L"K", false);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ERegistryException& e) {
      EXPECT_NE(0, e.Message.Pos(UnicodeString(line))) << e.Message;
      // The message also names the file.
      EXPECT_NE(0, e.Message.Pos(L"registry.reg")) << e.Message;
    }
  }
}

}  // namespace
