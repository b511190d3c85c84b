package com.quillfen.zazirivur;

import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * The answers that wait to be given to the game. A service never calls back from inside the game's own call: it queues
 * its answer here, and the main loop delivers it between two frames. Used on the main thread only.
 */
final class Answers {
    private record Answer(long dueNanos, Runnable action) {}

    private final List<Answer> waiting = new ArrayList<>();

    void post(Runnable action) {
        postAfter(0, action);
    }

    void postAfter(long millis, Runnable action) {
        waiting.add(new Answer(System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(millis), action));
    }

    /** Delivers what is due, earliest first. Answers that these give rise to wait for the next call. */
    void deliverDue() {
        if (waiting.isEmpty()) return;
        long now = System.nanoTime();
        List<Answer> due = new ArrayList<>(waiting);
        due.removeIf(answer -> answer.dueNanos() - now > 0);
        waiting.removeIf(answer -> answer.dueNanos() - now <= 0);
        due.sort(Comparator.comparingLong(answer -> answer.dueNanos() - now));
        due.forEach(answer -> answer.action().run());
    }
}
