/* The physical limit for start-up to quit: the same bytes out and the same
   keys in as the game's "n" and one more key, with nothing else done. The
   bytes are the game's in the locale it is run in, by the locale's name
   (a name without a codeset is taken as Latin-2 here, as hu_HU is). */
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include "texts.h" /* menu_utf8, menu_cp1250, bye_utf8, bye_cp1250 */

static int utf8_e(void) {
  const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  for (int i = 0; i < 3; ++i) {
    const char* v = getenv(names[i]);
    if (v == NULL || *v == '\0') continue;
    if (strcmp(v, "C") == 0 || strcmp(v, "POSIX") == 0) return 1;
    const char* dot = strchr(v, '.');
    const char* set = dot != NULL ? dot + 1 : v;
    size_t n = strcspn(set, "@");
    return (n == 5 && strncasecmp(set, "utf-8", 5) == 0) ||
           (n == 4 && strncasecmp(set, "utf8", 4) == 0);
  }
  return 1;
}

int main(void) {
  char c;
  const int u = utf8_e();
  const char* eleje = u ? menu_utf8 : menu_cp1250;
  const char* bye = u ? bye_utf8 : bye_cp1250;
  if (write(1, eleje, strlen(eleje)) < 0) return 1;
  if (read(0, &c, 1) != 1) return 1;
  if (write(1, bye, strlen(bye)) < 0) return 1;
  if (read(0, &c, 1) < 0) return 1;
  exit(1);
}
