// The game: its state and the whole dialogue of one run.
#pragma once

#include <cstdint>

#include "cards.h"
#include "console.h"

// Everything one run of the game keeps, from start-up to the end.
struct jatek {
  konzol kon;                    // texts out, keys in, the last key
  forras sors;                   // the numbers that deal the cards
  pakli csomag;                  // the deck, refilled every round
  std::int32_t jatekosossz = 0;  // the player's total this round
  std::int32_t bankarossz = 0;   // the banker's total this round
  std::int32_t lapszam = 0;      // the player's cards this round
  std::int32_t jatszott = 0;     // rounds started
  std::int32_t nyert = 0;        // rounds the player won
  std::int32_t vesztett = 0;     // rounds the banker won
  std::int32_t dontetlen = 0;    // equal totals, both at most 21
  std::int32_t kettosfuccs = 0;  // both totals over 21: a double bust
};

// The exit statuses, as the README's table gives them: the tally after a
// normal end, and every early end (quitting from the menu, a
// disqualification, the tally of a single round nobody won, the end of
// input at a question, output that could not be written).
constexpr int rendesvege = 0;
constexpr int koraivege = 1;

// The whole dialogue, from the welcome line to the end; returns the exit
// status.
int futas(jatek& j);
