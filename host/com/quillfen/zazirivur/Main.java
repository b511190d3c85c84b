package com.quillfen.zazirivur;

import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Starts the game on the desktop: loads its library, then alternates between the Java side's answers and a frame. */
public final class Main {
    private static final long SAVE_PATIENCE_SECONDS = 5;

    /** The folder of the launcher, which also holds the library; the assets lie beside it. */
    private final Path binFolder = Path.of(System.getProperty("ruderflom.bin"));
    private final CountDownLatch saved = new CountDownLatch(1);
    private volatile boolean interrupted;

    private Main() {}

    public static void main(String[] arguments) {
        try {
            Options options = Options.parse(arguments);
            if (options.help) {
                System.out.print(Options.USAGE);
            } else if (options.version) {
                System.out.println("Ruder Flom " + Build.VERSION);
            } else {
                new Main().play(options);
            }
        } catch (LaunchException e) {
            System.err.println("ruder-flom: " + e.getMessage());
            System.exit(1);
        }
        // The sandbox's server thread would keep the process alive.
        System.exit(0);
    }

    private void play(Options options) throws LaunchException {
        loadLibrary();
        Desktop.open(options);
        String assetFolder = binFolder.resolveSibling("assets").toString();
        String refusal = Engine.open(assetFolder, options.dataDir.toString(), options.width, options.height);
        if (refusal != null) throw new LaunchException(refusal);

        Runtime.getRuntime().addShutdownHook(new Thread(this::stopAndAwaitSave));
        try {
            Desktop.current.startSandbox();
            // A link that arrives before the first scene waits for the title screen.
            if (!options.link.isEmpty()) AppActivity.callGameManagerFromJava(options.link);
            if (!Engine.launch()) throw new LaunchException("the game could not be launched");
            AppActivity.applicationOpenedWithNotification("");
            while (!interrupted && Engine.runFrame()) Desktop.current.answers.deliverDue();
        } finally {
            Engine.close();
            saved.countDown();
        }
    }

    private void loadLibrary() throws LaunchException {
        try {
            System.load(binFolder.resolve(System.mapLibraryName("zazirivur")).toString());
        } catch (UnsatisfiedLinkError e) {
            throw new LaunchException("cannot load the game: " + e.getMessage());
        }
    }

    /** On Ctrl-C or a request to terminate, holds the process until the main thread has saved. */
    private void stopAndAwaitSave() {
        interrupted = true;
        try {
            saved.await(SAVE_PATIENCE_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
