/*
 * Tests that streams from rtl::OpenTextFileForWriting write one Windows-1252 byte per character
 * with CR LF line ends, and that streams from OpenTextFileForReading turn CR LF into LF while
 * keeping a lone CR. Each test writes or reads raw bytes in a temporary folder and compares them
 * with the stream's text, and two tests place CRs at the edge of a read buffer.
 */
#include "platform/rtl/TextFileStream.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"

namespace {

// Reads one character at a time until get fails, so every CR and LF the stream yields stays in the
// result.
std::wstring ReadAll(std::wifstream& in) {
  std::wstring text;
  for (wchar_t c; in.get(c);) text += c;
  return text;
}

TEST(TextFileStream, WritesOneWindows1252ByteEachAndCrLfLines) {
  testsupport::TTempDir dir;
  {
    std::wofstream out = rtl::OpenTextFileForWriting(dir.Native("a.txt"));
    ASSERT_TRUE(out.is_open());
    out << L"Orléans €5\n" << 2.5 << L"\n\u4E2D";
    ASSERT_TRUE(out.good());
  }
  // é gives 0xE9, € gives 0x80, 2.5 prints as "2.5", each LF becomes CR LF, and U+4E2D, which has
  // no Windows-1252 byte, becomes '?'.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "a.txt"), "Orl\xE9" "ans \x80" "5\r\n2.5\r\n?");
}

TEST(TextFileStream, ReadsCrLfAndLfLinesAndKeepsLoneCr) {
  testsupport::TTempDir dir;
  const struct {
    std::string bytes;
    std::wstring text;
  } cases[] = {
      {"a\r\nb\nc\r\n", L"a\nb\nc\n"},
      {"a\rb\r\r\nc", L"a\rb\r\nc"},
      {"\xE9\x80\x81\xFF", L"é€\x81ÿ"},
      {"\r\n\r\n", L"\n\n"},
      {"", L""},
      {"\r", L"\r"},
      {"a\r", L"a\r"},
      {"a\r\r", L"a\r\r"},
      {"\n\r", L"\n\r"},
  };
  for (const auto& c : cases) {
    testsupport::WriteFileBytes(dir / "b.txt", c.bytes);
    std::wifstream in = rtl::OpenTextFileForReading(dir.Native("b.txt"));
    ASSERT_TRUE(in.is_open());
    EXPECT_EQ(ReadAll(in), c.text) << c.bytes;
    EXPECT_FALSE(in.bad());
  }
}

// The stream reads 8192 bytes at a time: a CR LF split across two reads is still one line end.
TEST(TextFileStream, LineEndsAcrossReadBuffers) {
  testsupport::TTempDir dir;
  // With 8190 x's the CR LF sits inside the first read, with 8191 the CR ends it and the LF starts
  // the next, and with 8192 both fall in the second.
  for (std::size_t length : {8190u, 8191u, 8192u}) {
    testsupport::WriteFileBytes(dir / "c.txt", std::string(length, 'x') + "\r\nnext\r\n");
    std::wifstream in = rtl::OpenTextFileForReading(dir.Native("c.txt"));
    std::wstring first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, std::wstring(length, L'x'));
    EXPECT_EQ(second, L"next");
    EXPECT_FALSE(std::getline(in, second));
  }
}

// A CR as the last byte of a read, then of the file: no byte is lost.
TEST(TextFileStream, CrEndingAReadAndTheFile) {
  testsupport::TTempDir dir;
  for (std::size_t length : {8190u, 8191u, 8192u}) {
    for (const std::string& tail : {std::string("\r"), std::string("\rz"), std::string("\r\r\n")}) {
      testsupport::WriteFileBytes(dir / "e.txt", std::string(length, 'x') + tail);
      std::wifstream in = rtl::OpenTextFileForReading(dir.Native("e.txt"));
      // Of "\r\r\n" only the second CR pairs with the LF, so the text is "\r\n".
      std::wstring expected = std::wstring(length, L'x') + (tail == "\r\r\n" ? L"\r\n" : std::wstring(tail.begin(), tail.end()));
      EXPECT_EQ(ReadAll(in), expected) << length << " " << tail.size();
      EXPECT_FALSE(in.bad());
    }
  }
}

TEST(TextFileStream, AppendsAndMissingFileDoesNotOpen) {
  testsupport::TTempDir dir;
  // The temporary stream closes at the end of this statement, before the appending one opens.
  rtl::OpenTextFileForWriting(dir.Native("d.txt")) << L"one\n";
  rtl::OpenTextFileForWriting(dir.Native("d.txt"), std::ios::app) << L"two\n";
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "d.txt"), "one\r\ntwo\r\n");
  EXPECT_FALSE(rtl::OpenTextFileForReading(dir.Native("missing.txt")).is_open());
}

}  // namespace
