// The 32-card Hungarian-suited deck and the random draw.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <vector>

// One card of the deck.
struct kartyak {
  std::string nev;         // display name: the suit word, then the rank word
  std::int32_t ertek = 0;  // point value
  bool huzott = false;     // dealt in the current round
};

// The deck: the card of suit s and rank r stands at index s * 8 + r.
using pakli = std::array<kartyak, 32>;

// Where the numbers that deal the cards come from. The numbers in `sor`
// are used first, so that tests and the fuzzer can deal chosen cards; then
// the generator takes over.
struct forras {
  std::minstd_rand gen;
  std::vector<std::uint32_t> sor;  // chosen numbers, used in order
  std::size_t hol = 0;             // how many of `sor` are used
};

// A source seeded from a calendar time in whole seconds, the current one
// unless a test names another.
forras idoforras(std::time_t most = std::time(nullptr));

// Writes every card of the deck afresh: name, value, not dealt.
void feltolt(pakli& p);

// Deals an undealt card at random, marks it dealt and returns its index.
// A round deals at most 13 of the 32 cards, so the retry always ends.
int huz(pakli& p, forras& f);
