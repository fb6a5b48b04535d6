/*
 * Builds and reads version-information blocks laid out as trees of length-prefixed nodes.
 * BuildVersionInfo assembles the tree bottom-up: each Node call lays out header, UTF-16 key and
 * value, appends its finished children, then writes its own length, so children are complete
 * before their parent measures itself. QueryVersionText walks the same layout from the root,
 * matching one key per path step among a node's children through ReadNode, which keeps every
 * offset within the parent's end, then reads the text value it lands on.
 */
#include "platform/os/VersionInfo.h"

#include <cstdint>
#include <optional>

#include "platform/os/ByteReader.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace os {
namespace {

// Every node of the block: length, value length, type (0 binary, 1 text), key, padding to 4 bytes, value,
// padding, child nodes each starting on 4 bytes. Lengths of text values count UTF-16 units.
constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;
constexpr std::size_t kHeader = 6;

// Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8.
std::uint64_t Align4(std::uint64_t offset) { return (offset + 3) & ~std::uint64_t{3}; }

void AppendU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void AppendU32(std::string& out, std::uint32_t v) {
  AppendU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  AppendU16(out, static_cast<std::uint16_t>(v >> 16));
}

// Each wchar_t is cut to 16 bits, and a zero unit ends the text.
void AppendUtf16z(std::string& out, const UnicodeString& text) {
  for (wchar_t c : text.Std()) AppendU16(out, static_cast<std::uint16_t>(c));
  AppendU16(out, 0);
}

void PadTo4(std::string& out) { out.resize(Align4(out.size()), '\0'); }

// A node's length and its value's length are 16-bit fields: a node that would not fit them is refused.
std::string Node(std::uint16_t type, const UnicodeString& key, const std::string& value, std::size_t valueLength,
                 const std::vector<std::string>& children) {
  // The header stays zero until the size is known; byte 5, the type's high byte, is never set and
  // stays zero.
  std::string node(kHeader, '\0');
  AppendUtf16z(node, key);
  PadTo4(node);
  node += value;
  for (const std::string& child : children) {
    PadTo4(node);
    node += child;
  }
  // valueLength counts UTF-16 units for text, so it is checked apart from the byte size.
  if (node.size() > 0xFFFF || valueLength > 0xFFFF)
    throw Exception(L"The version entry \"" + key + L"\" would take " + UnicodeString(static_cast<long long>(node.size())) +
                    L" bytes, more than the 65535 an entry can hold.");
  node[0] = static_cast<char>(node.size() & 0xFF);
  node[1] = static_cast<char>((node.size() >> 8) & 0xFF);
  node[2] = static_cast<char>(valueLength & 0xFF);
  node[3] = static_cast<char>(valueLength >> 8);
  node[4] = static_cast<char>(type);
  return node;
}

std::string FixedFileInfo(const TVersionNumbers& n) {
  std::string info;
  // Each pair packs high and low into one word: Major 1 and Minor 2 give 0x00010002.
  const std::uint32_t ms = (n.Major << 16) | (n.Minor & 0xFFFF);
  const std::uint32_t ls = (n.Release << 16) | (n.Build & 0xFFFF);
  for (std::uint32_t v : {0xFEEF04BDu, 0x00010000u, ms, ls, ms, ls, 0x3Fu, 0u, 0x00040004u, 1u, 0u, 0u, 0u})
    AppendU32(info, v);
  return info;
}

struct TNode {
  UnicodeString Key;
  std::uint16_t Type = 0;
  std::uint64_t ValueStart = 0;
  std::uint64_t ChildrenStart = 0;
  std::uint64_t End = 0;
};

// Nothing is returned when a header field cannot be read, the length is below the header or runs
// past limit, or the key has no terminating zero inside the node.
std::optional<TNode> ReadNode(const TByteReader& reader, std::uint64_t offset, std::uint64_t limit) {
  auto length = reader.U16(offset);
  auto valueLength = reader.U16(offset + 2);
  auto type = reader.U16(offset + 4);
  if (!length || !valueLength || !type || *length < kHeader || offset + *length > limit) return std::nullopt;
  TNode node;
  node.Type = *type;
  node.End = offset + *length;
  std::uint64_t at = offset + kHeader;
  for (;; at += 2) {
    auto c = reader.U16(at);
    if (!c || at + 2 > node.End) return std::nullopt;
    if (*c == 0) break;
    node.Key += static_cast<wchar_t>(*c);
  }
  // Both offsets are clamped to End, so a value length that overruns the node leaves a short value
  // rather than reading past it.
  node.ValueStart = std::min(Align4(at + 2), node.End);
  // Text lengths count units: "1.0" with its null is 4 units and takes 8 bytes.
  std::uint64_t valueBytes = node.Type == kText ? 2u * *valueLength : *valueLength;
  node.ChildrenStart = std::min(Align4(node.ValueStart + valueBytes), node.End);
  return node;
}

}  // namespace

std::string BuildVersionInfo(const TVersionNumbers& numbers,
                             const std::vector<std::pair<UnicodeString, UnicodeString>>& strings) {
  std::vector<std::string> values;
  for (const auto& [name, text] : strings) {
    std::string value;
    AppendUtf16z(value, text);
    // The + 1 counts the terminating null unit.
    values.push_back(Node(kText, name, value, static_cast<std::size_t>(text.Length()) + 1, {}));
  }
  // The table and the section nodes hold no value of their own, hence a value length of 0.
  std::string table = Node(kText, L"040904E4", {}, 0, values);
  std::string translation;
  // Written low word first, this gives language 0409 followed by code page 04E4.
  AppendU32(translation, 0x04E40409);
  std::string var = Node(kBinary, L"Translation", translation, 4, {});
  std::string fixed = FixedFileInfo(numbers);
  return Node(kBinary, L"VS_VERSION_INFO", fixed, fixed.size(),
              {Node(kText, L"StringFileInfo", {}, 0, {table}), Node(kText, L"VarFileInfo", {}, 0, {var})});
}

bool QueryVersionText(std::string_view block, const UnicodeString& path, UnicodeString& value) {
  TByteReader reader(block);
  // The root is not matched against a key: path steps begin with its children.
  auto node = ReadNode(reader, 0, block.size());
  if (!node) return false;
  UnicodeString rest = path;
  while (!rest.IsEmpty()) {
    int slash = rest.Pos(L"\\");
    UnicodeString key = slash ? rest.SubString(1, slash - 1) : rest;
    rest = slash ? rest.SubString(slash + 1, rest.Length()) : UnicodeString();
    // Empty keys, from a leading or doubled backslash, are skipped, so "\StringFileInfo" and
    // "StringFileInfo" reach the same node.
    if (key.IsEmpty()) continue;
    std::optional<TNode> found;
    for (std::uint64_t at = node->ChildrenStart; at + kHeader <= node->End;) {
      auto child = ReadNode(reader, at, node->End);
      if (!child) break;
      if (SameText(child->Key, key)) {
        found = child;
        break;
      }
      // Each sibling starts on the next 4-byte boundary after the previous one ends.
      at = Align4(child->End);
    }
    if (!found) return false;
    node = found;
  }
  // A binary node, such as the root with its fixed information, gives no text.
  if (node->Type != kText) return false;
  // Some linkers count the value in bytes rather than characters: the terminating null or the end of the
  // node ends it as well.
  UnicodeString text;
  const std::uint64_t valueEnd = std::min(node->ChildrenStart, node->End);
  for (std::uint64_t at = node->ValueStart; at + 2 <= valueEnd; at += 2) {
    // The read always succeeds: at + 2 stays within End, which ReadNode kept within the block.
    std::uint16_t c = *reader.U16(at);
    if (c == 0) break;
    text += static_cast<wchar_t>(c);
  }
  value = text;
  return true;
}

}  // namespace os
