package com.quillfen.zazirivur;

/** The host's way into the game's deployment settings. Its calls belong before the launch. */
final class GameSettings {
    private GameSettings() {}

    /** Applies assignments of the form "name=value;name=value". */
    static void apply(String assignments) throws LaunchException {
        if (!setAll(assignments)) throw new LaunchException("there is an unknown setting in " + assignments);
    }

    private static native boolean setAll(String assignments);

    /** Scrambles a text with the game's key, in the form of a stored value or else that of a name. */
    static native String scramble(String text, boolean asValue);
}
