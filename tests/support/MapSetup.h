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

/// Has the Java side name the store that sells the T-shirts, so that the map shows their button. Call it before
/// the launch.
void sellShirts(Harness& harness);
/// Runs all four timed events, from yesterday on; event N ends N days from now.
void runEveryEvent();
/// Gives a player at level 21 or later what puts every other button on the map: a VIP membership that ends soon,
/// three golden hearts, a full basket of berries and all the events.
void earnEveryMapButton();
