// The encoding in a browser page: UTF-8, which the page's terminal
// decodes, whatever the browser's language.
#include "terminal.h"

bool terminal_utf8() { return true; }
