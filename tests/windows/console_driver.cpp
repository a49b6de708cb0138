// Runs the game in this console, as a user's console would, and says what
// a user could not see: the output code page and the input mode before and
// after, and the game's exit code. With "ctrl-c", a Ctrl-C event is sent
// once the game waits for a key; with "to-file", the game's output goes to
// a file, and its keys still come from the console.
// Usage: console_driver GAME [ctrl-c] [to-file]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The driver outlives the Ctrl-C events that it sends.
BOOL WINAPI marad(DWORD) { return TRUE; }

// Whether the game waits in its key read: the runtime sets the console's
// input mode to 0 while it does.
bool billentyure_var(HANDLE be) {
  for (int n = 0; n < 1000; ++n) {
    DWORD mod = 1;
    if (GetConsoleMode(be, &mod) && mod == 0) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const HANDLE be = GetStdHandle(STD_INPUT_HANDLE);
  const UINT lap_elotte = GetConsoleOutputCP();
  DWORD mod_elotte = 0;
  GetConsoleMode(be, &mod_elotte);
  SetConsoleCtrlHandler(marad, TRUE);

  bool esemeny = false, fajlba = false;
  for (int i = 2; i < argc; ++i) {
    esemeny = esemeny || std::strcmp(argv[i], "ctrl-c") == 0;
    fajlba = fajlba || std::strcmp(argv[i], "to-file") == 0;
  }
  std::string parancs = std::string("\"") + argv[1] + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  if (fajlba) {
    SECURITY_ATTRIBUTES orokolheto{sizeof orokolheto, nullptr, TRUE};
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = be;
    si.hStdOutput = CreateFileA("driver-output.txt", GENERIC_WRITE, 0,
                                &orokolheto, CREATE_ALWAYS, 0, nullptr);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  }
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, parancs.data(), nullptr, nullptr, TRUE, 0,
                      nullptr, nullptr, &si, &pi)) {
    std::printf("driver: cannot start %s\n", argv[1]);
    return 2;
  }
  if (esemeny) {
    if (!billentyure_var(be)) std::printf("driver: no key read\n");
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  }
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD kod = 0;
  GetExitCodeProcess(pi.hProcess, &kod);
  DWORD mod_utana = 0;
  GetConsoleMode(be, &mod_utana);
  std::printf("\ndriver: rc=%lu cp=%u/%u mode=%lu/%lu\n", kod, lap_elotte,
              GetConsoleOutputCP(), mod_elotte, mod_utana);
  return 0;
}
