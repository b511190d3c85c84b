package com.quillfen.zazirivur;

/** A reason why the game cannot start, worded as one line for the player. */
final class LaunchException extends Exception {
    private static final long serialVersionUID = 1L;

    LaunchException(String reason) {
        super(reason);
    }
}
