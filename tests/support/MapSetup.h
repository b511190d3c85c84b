#pragma once

class Harness;
class MenuLayer;

// Ways for tests and tools to get to the map and about on it.

/// Launches the game and waits until the splash screen takes touches.
void launchToSplash(Harness& harness);

/// Makes the player one who has come this far and knows the story, and for whom the map has no news. The game must
/// have been launched.
void becomePlayerAtLevel(int level);
/// Puts the player in the group of the A/B test that is offered the berry quest.
void joinBerryQuestTest();

/// Waits until a screen switch has brought a map screen. Its entrance may still be running.
MenuLayer* waitForMap(Harness& harness);
/// Switches to the map as the splash screen does, and waits for it.
MenuLayer* openMap(Harness& harness);
/// Waits until the map's entrance is over and its last popup has arrived.
void waitForEntrance(Harness& harness);

/// Taps a level's icon, which must be on screen.
void tapLevel(Harness& harness, int level);
