// The one function through which all text goes out: every byte exactly
// once, whatever the descriptor does on the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "terminal.h"

namespace {

void semmit(int) {}

// A full pipe, read slowly, while a timer interrupts the writer every
// millisecond with a handler that does not restart calls: the write is cut
// short and interrupted again and again, blocking and non-blocking alike.
TEST(Write, EveryByteOnceThroughPartialWritesInterruptsAndAFullPipe) {
  for (const bool nem_blokkolo : {false, true}) {
    SCOPED_TRACE(nem_blokkolo ? "non-blocking" : "blocking");
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    if (nem_blokkolo) fcntl(cso[1], F_SETFL, O_NONBLOCK);
    std::string szoveg;
    for (int n = 0; szoveg.size() < 400000; ++n) {
      szoveg += std::to_string(n) + " ";
    }
    std::string olvasta;
    std::thread olvaso([&] {
      char buf[1000];
      for (ssize_t n; (n = read(cso[0], buf, sizeof buf)) > 0;) {
        olvasta.append(buf, static_cast<std::size_t>(n));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
    struct sigaction uj_kezelo {
    }, regi{};
    uj_kezelo.sa_handler = semmit;  // and no SA_RESTART
    sigaction(SIGALRM, &uj_kezelo, &regi);
    itimerval ora{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &ora, nullptr);
    const bool sikerult = terminal_write(cso[1], szoveg.data(), szoveg.size());
    ora = {};
    setitimer(ITIMER_REAL, &ora, nullptr);
    sigaction(SIGALRM, &regi, nullptr);
    close(cso[1]);
    olvaso.join();
    close(cso[0]);
    EXPECT_TRUE(sikerult);
    EXPECT_TRUE(olvasta == szoveg) << olvasta.size() << " of " << szoveg.size();
  }
}

// A real failure is one: a reader gone, with SIGPIPE ignored.
TEST(Write, AReaderGoneIsAFailure) {
  int cso[2];
  ASSERT_EQ(pipe(cso), 0);
  close(cso[0]);
  const auto regi = signal(SIGPIPE, SIG_IGN);
  EXPECT_FALSE(terminal_write(cso[1], "kérdés", 7));
  signal(SIGPIPE, regi);
  close(cso[1]);
}

}  // namespace
