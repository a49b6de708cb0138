/* The physical limit for start-up to quit: the same bytes out and the same
   keys in as the game's "n" and one more key, with nothing else done. The
   bytes are the game's in the locale it is run in, by the locale's name
   (a name without a codeset is taken as Latin-2 here, as hu_HU is). */
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

static const char menu_cp1250[] =
    "\xDC" "dv\xF6zl\xF6m a huszonegyes j\xE1t\xE9kban!\n"
    "K\xE9rem v\xE1lasszon:\nk: j\xE1t\xE9k kezd\xE9se\n"
    "s: A j\xE1t\xE9k szab\xE1lyainak elolvas\xE1sa\nn: kil\xE9p\xE9s\n";
static const char bye_cp1250[] =
    "Rendben, \xE9rtettem... Viszl\xE1t! Az ablak bez\xE1r\xE1s\xE1hoz "
    "nyomjon meg egy billenty\xFBt!";
static const char menu_utf8[] =
    "\xC3\x9C" "dv\xC3\xB6zl\xC3\xB6m a huszonegyes j\xC3\xA1t\xC3\xA9kban!\n"
    "K\xC3\xA9rem v\xC3\xA1lasszon:\nk: j\xC3\xA1t\xC3\xA9k kezd\xC3\xA9se\n"
    "s: A j\xC3\xA1t\xC3\xA9k szab\xC3\xA1lyainak elolvas\xC3\xA1sa\n"
    "n: kil\xC3\xA9p\xC3\xA9s\n";
static const char bye_utf8[] =
    "Rendben, \xC3\xA9rtettem... Viszl\xC3\xA1t! Az ablak "
    "bez\xC3\xA1r\xC3\xA1s\xC3\xA1hoz nyomjon meg egy billenty\xC5\xB1t!";

static int utf8(void) {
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
  const int u = utf8();
  const char* menu = u ? menu_utf8 : menu_cp1250;
  const char* bye = u ? bye_utf8 : bye_cp1250;
  if (write(1, menu, strlen(menu)) < 0) return 1;
  if (read(0, &c, 1) != 1) return 1;
  if (write(1, bye, strlen(bye)) < 0) return 1;
  if (read(0, &c, 1) < 0) return 1;
  exit(1);
}
