// The console: every Hungarian letter in UTF-8 and in Windows-1250, numbers
// in the text, texts written before each key read, and a key matched against
// a letter in either case.
#include "console.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>

#include "harness/dialogue.h"

namespace {

// Windows-1250 bytes of the Hungarian letters, in UTF-8, written out from
// the code page's table independently of the code under test.
const std::map<char, std::string> cp1250_tabla = {
    {'\xC1', "Á"}, {'\xC9', "É"}, {'\xCD', "Í"}, {'\xD3', "Ó"}, {'\xD6', "Ö"},
    {'\xD5', "Ő"}, {'\xDA', "Ú"}, {'\xDC', "Ü"}, {'\xDB', "Ű"}, {'\xE1', "á"},
    {'\xE9', "é"}, {'\xED', "í"}, {'\xF3', "ó"}, {'\xF6', "ö"}, {'\xF5', "ő"},
    {'\xFA', "ú"}, {'\xFC', "ü"}, {'\xFB', "ű"}};

// Turns Windows-1250 output back into UTF-8. A byte outside the table becomes "<?>", so it shows
// up as a difference instead of vanishing.
std::string visszafejt(std::string_view bajtok) {
  std::string ki;
  for (const char c : bajtok) {
    // Where char is signed, '\xE1' is negative and would pass for ASCII without the cast.
    if (static_cast<unsigned char>(c) < 0x80) {
      ki.push_back(c);
    } else {
      const auto it = cp1250_tabla.find(c);
      ki += it == cp1250_tabla.end() ? "<?>" : it->second;
    }
  }
  return ki;
}

// Returns the raw bytes that one text becomes in the chosen encoding.
std::string kiirva(bool utf8, std::string_view szoveg) {
  probakonzol p;
  nyit(p, "", utf8);
  ir(p.k, szoveg);
  EXPECT_TRUE(kiurit(p.k));
  return kiirt(p);
}

TEST(Encoding, EveryHungarianLetterInBothEncodings) {
  for (const auto& [bajt, keresett] : cp1250_tabla) {
    SCOPED_TRACE(keresett);
    EXPECT_EQ(kiirva(false, keresett), std::string(1, bajt));
    EXPECT_EQ(kiirva(true, keresett), keresett);
  }
  // The literal is split after \xDC because d is a hex digit too, and the escape would swallow it.
  EXPECT_EQ(kiirva(false, "Üdvözlöm"),
            "\xDC"
            "dv\xF6zl\xF6m");
  EXPECT_EQ(kiirva(false, "ő ű é"), "\xF5 \xFB \xE9");
  // The three UTF-8 bytes of the sign give one question mark, not three.
  EXPECT_EQ(kiirva(false, "€"), "?");  // no such letter in the game's texts
}

// Every text of a long run, rules and tally included, comes out the same in
// both encodings: no letter of the dialogue is missing from the code page.
TEST(Encoding, AWholeRunInWindows1250ReadsAsInUtf8) {
  // s shows the rules and k starts. Round one: 10 + 10, stop at 20, against the banker's 10 + 9 =
  // 19, a win. i plays again: 11 + 11 = 22 ends the turn unasked, and the banker also reaches 22.
  // n asks for the tally and x answers its last wait. Two rounds were played, so the status is 0.
  const std::string billentyuk =
      "sk"
      "in"
      "i"
      "i"
      "n"
      "x";
  const std::vector<std::uint32_t> kiosztas = {
      lap_indexe(piros, tiz),  lap_indexe(zold, tiz),  lap_indexe(makk, tiz),
      lap_indexe(tok, kilenc), lap_indexe(piros, asz), lap_indexe(zold, asz),
      lap_indexe(makk, asz),   lap_indexe(tok, asz)};
  const lefutas u = lefuttat(billentyuk, kiosztas, true);
  const lefutas w = lefuttat(billentyuk, kiosztas, false);
  EXPECT_EQ(u.allapot, 0);
  EXPECT_EQ(w.allapot, 0);
  EXPECT_NE(u.szoveg.find("Szégyen, de 1 menetet mind a ketten elbuktunk!"),
            std::string::npos);
  EXPECT_EQ(visszafejt(w.szoveg), u.szoveg);
}

TEST(Console, NumbersInPlainDecimalRightAfterTheText) {
  // INT32_MIN is here because its absolute value does not fit in 32 bits, so negating it first
  // would overflow.
  for (const auto& [szam, szoveg] :
       std::map<std::int32_t, std::string>{{0, "0"},
                                           {17, "17"},
                                           {216, "216"},
                                           {-5, "-5"},
                                           {INT32_MAX, "2147483647"},
                                           {INT32_MIN, "-2147483648"}}) {
    probakonzol p;
    nyit(p, "");
    ir(p.k, "összértéke:");
    ir(p.k, szam);
    ASSERT_TRUE(kiurit(p.k));
    EXPECT_EQ(kiirt(p), "összértéke:" + szoveg);
  }
}

TEST(Console, TextsAreWrittenBeforeAKeyIsRead) {
  probakonzol p;
  nyit(p, "ab");
  konzol& k = p.k;
  ir(k, "első ");
  ir(k, "sor\n");
  EXPECT_EQ(kiirt(p), "");  // collected, not yet written
  ASSERT_TRUE(olvas(k));
  EXPECT_EQ(kiirt(p), "első sor\n");
  EXPECT_EQ(k.utolso, 'a');
  ASSERT_TRUE(olvas(k));
  EXPECT_EQ(k.utolso, 'b');
  EXPECT_FALSE(olvas(k));  // the end of input
  // The failed read also clears the last key; a leftover b could still match a question.
  EXPECT_EQ(k.utolso, std::nullopt);
}

TEST(Console, NoKeyIsReadWhenTheTextCannotBeWritten) {
  probakonzol p;
  nyit(p, "n");
  // Only the descriptor number is replaced; the stream stays with p, whose destructor still closes
  // it.
  p.k.kimeneti = -1;  // every write fails, as on a closed descriptor
  ir(p.k, "kérdés");
  EXPECT_FALSE(olvas(p.k));
  EXPECT_EQ(hany_olvasott(p), 0u);
}

TEST(Console, KeyMatchesTheLetterInEitherCaseOnly) {
  struct eset {
    std::optional<char> leutott;
    char keresett;
    bool talal;
  };
  // The two cases of a letter differ in one bit, 0x20. The last rows catch a looser mask: 0x0E and
  // n, like + and k, share their low five bits and must not match.
  for (const eset& e :
       {eset{'k', 'k', true}, eset{'K', 'k', true}, eset{'s', 's', true},
        eset{'S', 's', true}, eset{'n', 'n', true}, eset{'N', 'n', true},
        eset{'i', 'i', true}, eset{'I', 'i', true}, eset{'k', 'n', false},
        eset{'1', 'i', false}, eset{' ', 'n', false}, eset{'\n', 'n', false},
        eset{'\r', 'i', false}, eset{std::nullopt, 'k', false},
        eset{'\xED', 'i', false}, eset{'\x0E', 'n', false},
        eset{'+', 'k', false}}) {
    konzol k;
    k.utolso = e.leutott;
    EXPECT_EQ(egyezik(k, e.keresett), e.talal)
        << "key " << static_cast<int>(e.leutott.value_or(-1)) << " letter "
        << e.keresett;
  }
}

}  // namespace
