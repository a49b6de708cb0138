/* The physical limit for start-up to quit: the same bytes out and the same
   keys in as the game's "n" and one more key, with nothing else done. */
#include <stdlib.h>
#include <unistd.h>

static const char menu[] =
    "\xDC" "dv\xF6zl\xF6m a huszonegyes j\xE1t\xE9kban!\n"
    "K\xE9rem v\xE1lasszon:\nk: j\xE1t\xE9k kezd\xE9se\n"
    "s: A j\xE1t\xE9k szab\xE1lyainak elolvas\xE1sa\nn: kil\xE9p\xE9s\n";
static const char bye[] =
    "Rendben, \xE9rtettem... Viszl\xE1t! Az ablak bez\xE1r\xE1s\xE1hoz "
    "nyomjon meg egy billenty\xFBt!";

int main(void) {
  char c;
  if (write(1, menu, sizeof menu - 1) < 0) return 1;
  if (read(0, &c, 1) != 1) return 1;
  if (write(1, bye, sizeof bye - 1) < 0) return 1;
  if (read(0, &c, 1) < 0) return 1;
  exit(1);
}
