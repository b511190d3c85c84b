package com.quillfen.zazirivur;

/** The engine inside the game's library. Every call comes from the main thread, in the order in which they stand. */
final class Engine {
    private Engine() {}

    /** Opens the window and the saved state; a size of zero fits the display. Gives null, or why it cannot. */
    static native String open(String assetFolder, String dataFolder, int width, int height);

    /** Starts the game's first scene. */
    static native boolean launch();

    /** Waits for the next frame and runs it. False once the window was closed. */
    static native boolean runFrame();

    /** Saves and closes the window. No native may be called afterwards. */
    static native void close();
}
