// Writes the C header of the texts that the C program of the benchmarks
// writes, in both encodings, from the tests' one spelling of them: the
// welcome and the menu, then the farewell.
#include <cstdio>
#include <string>
#include <string_view>

#include "console.h"
#include "harness/dialogue.h"

namespace {

// Every byte beyond plain printable ASCII as an octal escape, which no
// following digit can lengthen.
void c_szoveg(std::FILE* f, const char* nev, std::string_view s) {
  std::fprintf(f, "static const char %s[] = \"", nev);
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\' || c == '?') {
      std::fprintf(f, "\\%03o", b);
    } else {
      std::fputc(c, f);
    }
  }
  std::fprintf(f, "\";\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* f = std::fopen(argv[1], "w");
  if (f == nullptr) return 1;
  const std::string menu_sor = std::string(udvozlet) + std::string(menuszoveg);
  std::fprintf(f, "/* Made by the build from tests/harness/texts.json. */\n");
  c_szoveg(f, "menu_utf8", menu_sor);
  c_szoveg(f, "menu_cp1250", cp1250(menu_sor));
  c_szoveg(f, "bye_utf8", bucsu);
  c_szoveg(f, "bye_cp1250", cp1250(bucsu));
  return std::fclose(f) == 0 ? 0 : 1;
}
