#pragma once

#include <functional>

#include "monkey/Journal.h"

/// Takes this many steps as the player whom the seed stands for, on that player's device. From time to time the
/// game dies without warning and is launched again on what it had saved. Each run is a child process, so the caller
/// must not have started a harness, and the journal must lie in shared memory; a fault ends the play and stands there.
///
/// `meddle` runs in the game after each step. It is how the tests prove that a fault would be found.
void playSeed(int seed, long steps, Journal& journal, const std::function<void()>& meddle = {});
