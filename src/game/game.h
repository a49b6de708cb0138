// The game state and the steps of the dialogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/cards.h"
#include "console/console.h"

// Everything one run of the game keeps, from start-up to the end.
struct jatek {
  konzol kon;                  // texts out, keys in, the last key
  forras sors;                 // the numbers that deal the cards
  pakli lapok;                 // the deck, refilled every round
  std::int32_t jatekos = 0;    // the player's total this round
  std::int32_t bankar = 0;     // the banker's total this round
  std::int32_t lapszam = 0;    // the player's cards this round
  std::int32_t jatszott = 0;   // rounds started
  std::int32_t nyert = 0;      // rounds the player won
  std::int32_t vesztett = 0;   // rounds the banker won
  std::int32_t dontetlen = 0;  // equal totals, both at most 21
  std::int32_t fuccs = 0;      // both totals over 21
  bool kilep = false;          // the tally is done: the round loop ends
};

// How a step of the dialogue ends: empty, the dialogue goes on; otherwise
// the run is over and the process ends with this exit status.
using vege = std::optional<int>;

// Deals the next card from the deck: every card of the game comes here.
const kartyak& oszt(jatek& j);

// Shows a card dealt after the first one, then the receiver's total after
// the text that introduces it.
void mutat(jatek& j, const kartyak& lap, std::string_view osszegszoveg,
           std::int32_t ossz);

// The main menu, until the user starts a game or quits.
vege menu(jatek& j);

// One round: the player's turn, then the banker's turn and the outcome.
vege kor(jatek& j);

// The player's turn, from the refill to a valid stop.
vege jatekosresz(jatek& j);

// The banker's turn: it draws while its total is below 19.
void bankarresz(jatek& j);

// Both totals, then the outcome, counted.
void eredmeny(jatek& j);

// Asks whether to play again; on "n" the tally.
vege ujra(jatek& j);

// The tally of the run, then the last key press.
vege osszesites(jatek& j);

// The whole dialogue, from the welcome line to the end; returns the exit
// status. Output that could not be written makes it non-zero.
int futas(jatek& j);
