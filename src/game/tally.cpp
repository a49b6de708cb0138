// The tally at the end of a run, and the run's exit status.
#include <string_view>

#include "steps.h"

namespace {

constexpr std::string_view bucsuzo =
    "remélem máskor is találkozunk!\nNyomjon meg egy gombot a kilépéshez!";

}  // namespace

vege osszesites(jatek& j) {
  ir(j.kon, "Nos akkor az eredmények...\nA lejátszott ");
  ir(j.kon, j.jatszott);
  ir(j.kon, " játékból ön ");

  // A single round that nobody won has a text of its own, and fails the run.
  if (j.jatszott == 1 && j.nyert == 0 && j.vesztett == 0) {
    ir(j.kon,
       "egy menetet sem nyert meg, de mivel én sem, ezért mind a ketten "
       "elbuktuk! Máskor talán több szerencsénk lesz...");
    ir(j.kon, "\nAzért gratulálok, ");
    ir(j.kon, bucsuzo);
    var(j.kon);
    return koraivege;
  }

  if (j.nyert == 0) {
    ir(j.kon, "egy menetet sem nyert meg,");
  } else {
    ir(j.kon, j.nyert);
    ir(j.kon, " menetet nyert meg,");
  }
  if (j.vesztett == 0) {
    ir(j.kon, "\nén egy menetet sem");
    ir(j.kon, ",\n");
  } else {
    ir(j.kon, "\nén ");
    ir(j.kon, j.vesztett);
    ir(j.kon, " menetet,\n");
  }
  if (j.dontetlen == 0) {
    ir(j.kon, "és egy sem lett döntetlen.\n");
  } else {
    ir(j.kon, "és ");
    ir(j.kon, j.dontetlen);
    ir(j.kon, " lett döntetlen.\n");
  }
  if (j.kettosfuccs > 0) {
    ir(j.kon, "Szégyen, de ");
    ir(j.kon, j.kettosfuccs);
    ir(j.kon, " menetet mind a ketten elbuktunk!");
  }
  ir(j.kon, "\nGratulálok, ");
  ir(j.kon, bucsuzo);
  var(j.kon);
  return rendesvege;
}
