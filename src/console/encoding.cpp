// Texts are held in UTF-8, as the sources spell them, and turned into
// Windows-1250 bytes only on the way out, for a console whose locale asks
// for them: one spelling of every text serves both encodings. Only the
// eighteen accented letters of Hungarian are mapped; the texts hold no
// others.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "console.h"

namespace {

// The letters beyond ASCII that Hungarian needs: the Unicode code point
// and the Windows-1250 byte.
using betu = std::pair<std::uint32_t, char>;
constexpr std::array<betu, 18> betuk = {{
    {0xC1, '\xC1'},   // Á
    {0xC9, '\xC9'},   // É
    {0xCD, '\xCD'},   // Í
    {0xD3, '\xD3'},   // Ó
    {0xD6, '\xD6'},   // Ö
    {0x150, '\xD5'},  // Ő
    {0xDA, '\xDA'},   // Ú
    {0xDC, '\xDC'},   // Ü
    {0x170, '\xDB'},  // Ű
    {0xE1, '\xE1'},   // á
    {0xE9, '\xE9'},   // é
    {0xED, '\xED'},   // í
    {0xF3, '\xF3'},   // ó
    {0xF6, '\xF6'},   // ö
    {0x151, '\xF5'},  // ő
    {0xFA, '\xFA'},   // ú
    {0xFC, '\xFC'},   // ü
    {0x171, '\xFB'},  // ű
}};

char bajtja(std::uint32_t kod) {
  const auto* it =
      std::find_if(betuk.begin(), betuk.end(),
                   [kod](const betu& b) { return b.first == kod; });
  return it == betuk.end() ? '?' : it->second;
}

}  // namespace

std::string cp1250(std::string_view utf8) {
  std::string eredmeny;
  eredmeny.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      eredmeny.push_back(static_cast<char>(c));
      continue;
    }
    // The texts hold two-byte sequences only; anything longer is no
    // Hungarian letter, so its continuation bytes are skipped.
    std::uint32_t kod = 0;
    if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      kod = ((c & 0x1Fu) << 6) |
            (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    }
    eredmeny.push_back(bajtja(kod));
    while (i + 1 < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      ++i;
    }
  }
  return eredmeny;
}
