#pragma once

#include "monkey/Dice.h"

/// Writes the saved state of a player whom the dice make up: anywhere from the second level to beyond the last, poor
/// or rich, and with any mixture of membership, cards, quests and events. The game's model must be running.
void makeUpSave(Dice& dice);

/// Cuts the goals of most levels, and the moves of some, so that many more of them come to an end. The boards stay.
void shortenLevels(Dice& dice);
