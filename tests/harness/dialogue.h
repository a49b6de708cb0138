// Drives a whole run of the dialogue in-process, with chosen cards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "texts.h"  // the texts that tests expect, from texts.json

// The index of a card: suit 0-3 (piros, zöld, makk, tök), rank 0-7 (alsó,
// felső, király, ász, hét, nyolc, kilenc, tíz).
constexpr std::uint32_t lap_indexe(int szin, int rang) {
  return static_cast<std::uint32_t>(szin * 8 + rang);
}
enum : int { piros, zold, makk, tok };
enum : int { also, felso, kiraly, asz, het, nyolc, kilenc, tiz };

// The rules' numbers, as the tests know them from the rules, apart from
// the product's own constants.
struct szabalyok_szamai {
  int pont_hatar = 21;     // more is a bust; reached, the turn ends
  int lap_hatar = 5;       // the player's cards at most
  int bankar_megall = 19;  // the banker draws below it
  int legalabb_pont = 15;  // a stop below it disqualifies
  int legalabb_lap = 2;    // and so does one with fewer cards
};
inline constexpr szabalyok_szamai szabaly{};

// The clocks that tests start from, and how far each search for a deal
// goes: the first second of 2026, UTC.
struct probaorak {
  std::time_t ujev = 1767225600;     // 2026-01-01 00:00:00 UTC
  std::time_t oraval_keres = 86400;  // a day, in-process
  std::time_t hibak_sora = 20;       // the Faults cases' deals
};
inline constexpr probaorak orak{};

// A console on two temporary files of its own, as the real run has
// descriptors: the keys, read as a pipe would give them, and the text
// written. Closed when it goes.
struct probakonzol {
  konzol k;
  std::FILE* kulcsfajl = nullptr;   // the keys
  std::FILE* szovegfajl = nullptr;  // the text written
  probakonzol() = default;
  probakonzol(const probakonzol&) = delete;
  probakonzol& operator=(const probakonzol&) = delete;
  ~probakonzol();
};

// Opens one on the keys, in the given encoding.
void nyit(probakonzol& p, std::string_view billentyuk, bool utf8 = true);
// Everything written to it so far.
std::string kiirt(const probakonzol& p);
// How many of its keys have been read.
std::size_t hany_olvasott(const probakonzol& p);

// What a run left behind.
struct lefutas {
  std::string szoveg;    // everything written
  int allapot;           // the exit status
  jatek j;               // the state at the end
  std::size_t olvasott;  // how many of the keys were read
};

// Runs the dialogue on the keys; the cards are dealt in the given order,
// each round's cards after the previous round's, and then by a fixed seed.
lefutas lefuttat(std::string_view billentyuk,
                 const std::vector<std::uint32_t>& kiosztas = {},
                 bool utf8 = true);

// The same with the cards dealt as the game deals them at the second `mp`
// of the clock: what the game started then shows for these keys.
lefutas lefuttat_oraval(std::string_view billentyuk, std::time_t mp,
                        bool utf8 = true);

// The first second from 2026 on at which the keys lead the game to what
// `jo` asks of the run, for a test of the game whose clock it then fixes;
// 0 if no second of that day's deals does.
std::time_t orat_keres(std::string_view billentyuk,
                       const std::function<bool(const lefutas&)>& jo);

// The lines of one card: the player's first, the player's next, the banker's.
std::string elso(std::string_view nev, int ertek);
std::string kapott(std::string_view nev, int ertek, int ossz);
std::string bankare(std::string_view nev, int ertek, int ossz);
// The text n times over.
std::string tobbszor(std::string_view s, std::size_t n);
// The totals line, the banker's first.
std::string osszegek(int bankarossz, int jatekosossz);
