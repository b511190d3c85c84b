package com.quillfen.zazirivur;

import java.util.StringJoiner;

/**
 * The services that stand in for a phone's on the desktop. The game only calls static methods, so {@link AppActivity}
 * and {@link UnityAdsWrapper} find them through {@link #current}.
 */
final class Desktop {
    /** What the sandbox switches on besides its server: the VIP offer, and the berry quest for every new save. */
    private static final String SANDBOX_TRIALS = "offerVIP=1;abTestSerial=4;abTestGroup=1";

    static Desktop current;

    final Options options;
    final Answers answers = new Answers();
    final PracticeStore store = new PracticeStore(this);
    final SocialNetwork social;

    private Desktop(Options options) {
        this.options = options;
        social = new SocialNetwork(this, options.dataDir.resolve("social"));
    }

    /** Sets the services up and gives the game its settings; this writes nothing. */
    static void open(Options options) throws LaunchException {
        current = new Desktop(options);
        if (options.sandbox) GameSettings.apply(SANDBOX_TRIALS);
        GameSettings.apply(options.settings);
    }

    /**
     * In the sandbox, starts its server and points the game's settings at it. It writes its cloud saves beside the
     * data directory, so it waits until the engine has taken that directory.
     */
    void startSandbox() throws LaunchException {
        if (options.sandbox) SandboxServer.start(this, options.sandboxDir());
    }

    /** Shows, in the sandbox, a call that has no visible effect. */
    void log(String call, Object... arguments) {
        if (!options.sandbox) return;
        StringJoiner line = new StringJoiner(", ", "sandbox: " + call + "(", ")");
        for (Object argument : arguments) line.add(String.valueOf(argument));
        System.out.println(line);
    }
}
