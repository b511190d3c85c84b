package com.quillfen.zazirivur;

/** The rewarded video. The desktop has none to play, so it is always ready and counts as watched after a moment. */
public final class UnityAdsWrapper {
    private static final long VIDEO_MILLIS = 800;

    private UnityAdsWrapper() {}

    static native void onVideoWatched(String placement);

    public static void Initialize(String gameId) {
        Desktop.current.log("initializeAdverts", gameId);
    }

    public static boolean isReady(String placement) {
        return true;
    }

    public static void show(String placement) {
        Desktop.current.answers.postAfter(VIDEO_MILLIS, () -> onVideoWatched(placement));
    }
}
