// The steps of the dialogue, for the game's own files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game.h"

// How a step of the dialogue ends: empty, the dialogue goes on; otherwise
// the run is over and the process ends with this exit status.
using vege = std::optional<int>;

// A total above 21 loses; 21 or more ends the player's turn.
inline constexpr std::int32_t pontkorlat = 21;

// Deals the next card from the deck: every card of the game comes here.
const kartyak& oszt(jatek& j);

// Shows a card and its value after the text that introduces it.
void mutat(jatek& j, std::string_view bevezeto, const kartyak& lap);

// Shows a card dealt after the player's first, to either side.
void mutatkovetkezo(jatek& j, const kartyak& lap);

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

// The tally of the run, then the last key press; the run is over.
vege osszesites(jatek& j);
