package com.quillfen.zazirivur;

import java.util.LinkedHashSet;
import java.util.Locale;
import java.util.Set;

/** A store that approves every purchase after a moment and takes no money. It quotes the game's own list prices. */
final class PracticeStore {
    private static final long APPROVAL_MILLIS = 400;

    private final Desktop desktop;
    /** Approved, but not yet confirmed by the game as delivered. */
    private final Set<String> unconsumed = new LinkedHashSet<>();

    PracticeStore(Desktop desktop) {
        this.desktop = desktop;
    }

    void quote(String productId) {
        desktop.answers.post(() -> {
            int cents = AppActivity.getStaticPrice(productId);
            if (cents > 0) AppActivity.reportPrice(productId, String.format(Locale.ROOT, "$ %.2f", cents / 100.0));
        });
    }

    void purchase(String productId) {
        desktop.answers.postAfter(APPROVAL_MILLIS, () -> {
            desktop.log("purchase", productId, AppActivity.getDisplayName(productId),
                    "level " + AppActivity.getPlayerCurrentLevel());
            unconsumed.add(productId);
            AppActivity.reportPurchase(productId);
            AppActivity.logLocalStats(productId);
        });
    }

    void consume(String productId) {
        desktop.log("consumeProduct", productId);
        unconsumed.remove(productId);
    }

    void restore() {
        for (String productId : unconsumed) desktop.answers.post(() -> AppActivity.reportPurchase(productId));
    }
}
