// The built game with faulty input and output: it ends promptly, with the
// right status and nothing on standard error, however the deal falls.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "harness/dialogue.h"
#include "harness/process.h"

namespace {

using std::chrono::milliseconds;

struct hiba_eset {
  const char* nev;
  inditas i;
  int kilep;                 // the exit status, or -signal
  const char* kimenet_vege;  // how standard output ends (null: not read)
};

void PrintTo(const hiba_eset& h, std::ostream* os) { *os << h.nev; }

inditas bemenettel(bemenet be) {
  inditas i;
  i.bemenete = be;
  return i;
}
inditas billentyukkel(const char* b) {
  inditas i;
  i.billentyuk = b;
  i.env = {"LC_ALL=C.UTF-8"};
  return i;
}
inditas kesve() {
  inditas i = bemenettel(bemenet::keso_cso);
  i.billentyuk = "ss";
  return i;
}
inditas kimenettel(kimenet ki, bool sigpipe_ignored = false) {
  inditas i;
  i.billentyuk = "sssssnq";
  i.kimenete = ki;
  i.sigpipe_ignored = sigpipe_ignored;
  return i;
}

class Faults : public testing::TestWithParam<hiba_eset> {};

TEST_P(Faults, EndPromptlyWithTheRightStatusAndNothingOnStandardError) {
  const hiba_eset& h = GetParam();
  const folyamat e = futtat(h.i, milliseconds(3000) * lassitas());
  EXPECT_FALSE(e.lejart);
  EXPECT_LT(e.ido.count(), 1000 * lassitas());
  if (h.kilep >= 0) {
    EXPECT_EQ(kilepes(e), h.kilep) << e.status;
  } else {
    ASSERT_TRUE(WIFSIGNALED(e.status)) << e.status;
    EXPECT_EQ(WTERMSIG(e.status), -h.kilep);
  }
  EXPECT_EQ(e.hiba, "");
  if (h.kimenet_vege != nullptr) {
    const std::string v = h.kimenet_vege;
    ASSERT_GE(e.kimenet_szoveg.size(), v.size());
    EXPECT_EQ(e.kimenet_szoveg.substr(e.kimenet_szoveg.size() - v.size()), v);
  }
}

const std::string menu_utf8{menuszoveg};
const std::string menu_1250 = cp1250(menuszoveg);

INSTANTIATE_TEST_SUITE_P(
    Faults, Faults,
    testing::Values(
        hiba_eset{"DevNull", bemenettel(bemenet::devnull), 1,
                  menu_1250.c_str()},
        hiba_eset{"ClosedInput", bemenettel(bemenet::zart), 1,
                  menu_1250.c_str()},
        hiba_eset{"CutAtTheMenu", billentyukkel("sx"), 1, menu_utf8.c_str()},
        hiba_eset{"CutAtTheDrawQuestion", billentyukkel("k"), 1, kerdes.data()},
        hiba_eset{"CutAtTheQuitWait", billentyukkel("n"), 1, bucsu.data()},
        hiba_eset{"CutAtTheDisqualifiedWait", billentyukkel("kn"), 1,
                  kiesett.data()},
        // A pipe handed over non-blocking that closes mid-dialogue: the
        // end of input, not a wait that never ends.
        hiba_eset{"NonBlockingPipeCloses", kesve(), 1, menu_1250.c_str()},
        hiba_eset{"FullDevice", kimenettel(kimenet::devfull), 1, nullptr},
        hiba_eset{"ClosedOutput", kimenettel(kimenet::zart), 1, nullptr},
        hiba_eset{"ReaderGone", kimenettel(kimenet::elhagyott), -SIGPIPE,
                  nullptr},
        hiba_eset{"ReaderGoneSigpipeIgnored",
                  kimenettel(kimenet::elhagyott, true), 1, nullptr}),
    [](const auto& info) { return std::string(info.param.nev); });

// However the deal falls, a run cut short ends at a question, or after the
// disqualification's wait, with status 1: twenty deals, a clock each.
TEST(Faults, CutInTheMiddleOfRounds) {
  ORA_KELL();
  for (std::time_t mp = orak.ujev; mp < orak.ujev + orak.hibak_sora; ++mp) {
    SCOPED_TRACE(mp);
    inditas i = billentyukkel("kiiiiiiiiiiii");
    const std::vector<std::string> ora = orara(mp);
    i.env.insert(i.env.end(), ora.begin(), ora.end());
    const folyamat e = futtat(i);
    EXPECT_EQ(kilepes(e), 1);
    EXPECT_EQ(e.hiba, "");
    const auto vegzodik = [&](std::string_view v) {
      return e.kimenet_szoveg.size() >= v.size() &&
             e.kimenet_szoveg.compare(e.kimenet_szoveg.size() - v.size(),
                                      v.size(), v) == 0;
    };
    EXPECT_TRUE(vegzodik(kerdes) || vegzodik(ujrakerdes) || vegzodik(kiesett))
        << e.kimenet_szoveg;
  }
}

}  // namespace
