// Between the Windows console's modes and its key reads.
#pragma once

// Whether the keys come from the console rather than redirected input.
bool terminal_console_input();
