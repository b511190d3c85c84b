package com.quillfen.zazirivur;

/** Tells the game whether its store can be reached. */
public final class Connectivity {
    private Connectivity() {}

    /** The desktop's services all run in this process, so they are within reach with or without a network. */
    public static boolean isConnectedToInternet() {
        return true;
    }
}
