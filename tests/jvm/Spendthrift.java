package com.quillfen.zazirivur;

/**
 * The real game with a player who never stops buying gems, so that it is nearly always saving. Between frames the store
 * reports ever higher prices, each of which is saved at once. It prints the number of each once that has been done.
 */
public final class Spendthrift {
    private static final String PACK = "com.quillfen.zazirivur.pack07";
    private static final int PRICES_PER_FRAME = 10;
    private static final int FRAMES_PER_PURCHASE = 8;

    private Spendthrift() {}

    /** The arguments are the folder of the library and the data directory. */
    public static void main(String[] arguments) throws LaunchException {
        Probe.openSandbox(arguments[0] + "/" + System.mapLibraryName("zazirivur"), arguments[1]);
        String refusal = Engine.open(arguments[0] + "/../assets", arguments[1], 135, 240);
        if (refusal != null || !Engine.launch()) throw new LaunchException("cannot launch: " + refusal);

        int price = 0;
        for (int frame = 0; Engine.runFrame(); ++frame) {
            if (frame % FRAMES_PER_PURCHASE == 0) AppActivity.reportPurchase(PACK);
            for (int i = 0; i < PRICES_PER_FRAME; ++i) {
                AppActivity.reportPrice("counter", Integer.toString(++price));
                System.out.println("saved " + price);
            }
        }
    }
}
