// The game on a pseudo-terminal of the test's own, under a stand-in shell:
// a session leader that runs the game as a job of its own process group,
// as a job-control shell does, reports every change of the game's state
// (stopped, continued, ended) through a pipe, and on the test's word takes
// the terminal from the game or gives it back.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <vector>

// How the game is started.
enum class inditasmod {
  eloterben,  // as a foreground job
  hatter,     // as a background job (`huszonegy &`): the shell keeps the
              // terminal, with its line editor's modes
  vezeto,     // as its terminal's session leader (`tmux new huszonegy`):
              // no job-control shell above it
  idegen,     // in a session of its own without a controlling terminal
              // (`setsid huszonegy`): standard input is a terminal all the
              // same, but not the game's
};

// The PID namespace that the game runs in, as containers and sandboxes run
// it. The process groups of the shell's namespace read as 0 inside.
enum class nevter {
  nincs,    // none: the game itself is the shell's job
  unshare,  // `unshare --pid --fork --mount-proc`: the game is PID 1, as
            // in `docker run -it`; as session leader through `setsid -c`
  bwrap,    // `bwrap --unshare-pid`, as Flatpak's sandbox: not PID 1
};

struct beallitas {
  const char* locale = "C.UTF-8";  // LC_ALL; null: no locale variable at all
  bool sighup_ignored = false;     // as under nohup
  bool csobe = false;              // standard output a pipe: `huszonegy | less`
  bool nem_blokkolo = false;       // the terminal handed over with O_NONBLOCK
  bool eof_nelkul = false;         // `stty eof undef`
  bool sigttin_ignored = false;    // a read in the background fails (EIO)
  bool kimenet_tartva = false;     // output held from the start, as by Ctrl-S
  std::vector<std::string> env{};  // more of the game's environment
  inditasmod mod = inditasmod::eloterben;
  nevter ns = nevter::nincs;
};

struct probaterminal {
  int master = -1;
  int slave = -1;    // kept open here to read the modes at any time
  int hirek = -1;    // the stand-in shell's reports: wait statuses
  int parancs = -1;  // the test's words to the stand-in shell
  pid_t shell_pid = -1;
  pid_t jatek_pid = -1;    // the shell's job: the game, or its wrapper
  std::string latott;      // all that the game wrote, without the \r of ONLCR
  int cso = -1;            // with `csobe`: the read end of the game's output
  termios elotte{};        // the modes before the game started
  bool veget_ert = false;  // the game has ended and been reaped
  nevter ns = nevter::nincs;
};

// Whether a pseudo-terminal can be made here; if not, why not.
bool pty_van(std::string& miert);

// Starts the game; the terminal has the modes that openpty gives.
probaterminal indit(const beallitas& b = {});

// The user's modes with key mode on, as the game must set them: canonical
// input and echo off, a read waiting for one key. What the tests expect,
// written apart from the product.
termios kulcsmodra(const termios& m);

// The modes that the stand-in shell's line editor sets while it holds the
// terminal, from the user's: much as zsh's, key mode with no suspend, quit
// or literal-next key and with INLCR on.
termios shellmodok(const termios& felhasznalo);

// The stand-in shell takes the terminal for its own process group and sets
// its line editor's modes, keeping the job's modes to give back.
void elvesz(probaterminal& t);

// The stand-in shell gives the terminal to the game with the job's modes
// (the user's, for a job never in the foreground) and continues it, as
// `fg` does.
void visszaad(probaterminal& t);

// The same without the continue, as bash's `fg` of a job that runs;
// returns once the job has the terminal.
void atadja(probaterminal& t);

// The stand-in shell takes the terminal as bash does: the user's modes put
// back, and given back so on the next `fg`, whatever the job's were.
void elvesz_felhasznaloval(probaterminal& t);

// The modes of a later job, as a pager sets them: the user's without
// canonical input.
termios kesobbi_modok(const termios& felhasznalo);

// A later job, in a process group of its own with a higher number than
// the game's, gets the terminal with its modes; then it ends and the shell
// takes the terminal back.
void kesobbi_indul(probaterminal& t);
void kesobbi_vege(probaterminal& t);

// Ctrl-Q: the terminal's output, held, flows again.
void kimenet_indul(const probaterminal& t);

// Waits until the process is blocked in a write to its standard output, as
// a terminal whose output is held keeps it; false if not within the limit.
bool irasban_all(pid_t pid,
                 std::chrono::milliseconds limit = std::chrono::seconds(3));

// Whether the descriptor has something to read within the limit.
bool olvashato(int fd, std::chrono::milliseconds limit);

// Reads the game's output until `szoveg` has appeared; false on timeout.
bool megvarja(probaterminal& t, const std::string& szoveg,
              std::chrono::milliseconds limit = std::chrono::seconds(3));

// Reads the game's output until it ends with one of the texts; which one,
// or -1 on timeout.
int megvarja_vege(probaterminal& t, const std::vector<std::string>& vegek,
                  std::chrono::milliseconds limit = std::chrono::seconds(3));

// What is left unread on the terminal's input, as the shell's next read
// would find it.
std::string maradek(const probaterminal& t);

// Types the bytes on the keyboard.
void gepel(probaterminal& t, const std::string& bajtok);

// The next change of the game's state, a wait status; false on timeout.
bool kovetkezo_allapot(
    probaterminal& t, int& status,
    std::chrono::milliseconds limit = std::chrono::seconds(3));

// The terminal's modes now.
termios modok(const probaterminal& t);

// Whether two sets of modes are the same in every field.
bool egyformak(const termios& a, const termios& b);

// The command line that runs the program in the namespace, as session
// leader of its terminal inside where `vezeto` says so.
std::vector<std::string> nevterben(nevter ns, bool vezeto,
                                   const std::string& program);

// Whether the namespace can be made here (root, namespaces allowed, the
// tool installed); if not, why not.
bool nevter_van(nevter ns, std::string& miert);

// The game's own process under the shell's job: the job itself, or the
// child of unshare's wrapper, waited for until it has started.
pid_t jatek_folyamata(const probaterminal& t);

// The child of the process, waited for until it has started; -1 if none
// starts within three seconds.
pid_t gyereke(pid_t szulo);

// The processor time that the process has used so far.
std::chrono::milliseconds processzorido(pid_t pid);

// Ends whatever is still running and closes everything.
void lezar(probaterminal& t);
