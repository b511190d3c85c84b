package com.quillfen.zazirivur;

/** The host's way into the game's deployment settings. Both calls belong before the launch. */
final class GameSettings {
    private GameSettings() {}

    /** @throws IllegalArgumentException when the game has no setting of this name */
    static native void set(String name, String value);

    /** Scrambles a text with the game's key, in the form of a stored value or else that of a name. */
    static native String scramble(String text, boolean asValue);
}
