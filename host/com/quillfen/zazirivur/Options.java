package com.quillfen.zazirivur;

import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** What the command line asks for. */
final class Options {
    static final String USAGE = """
            Usage: ruder-flom [options]
              --data-dir DIR   where progress is saved (default: ~/.local/share/ruder-flom, or $XDG_DATA_HOME/ruder-flom)
              --size WxH       the window in pixels, from 3:4 to 9:21, made smaller to fit the display (default: 9:16)
              --platform NAME  the store to report: DESKTOP, GOOGLE_PLAY, AMAZON or iOS
                               (default: DESKTOP, and GOOGLE_PLAY with --sandbox)
              --link WORD      open map, gemshop, dailyreward or charactercollection after the title screen
              --sandbox        play with made-up friends, events, offers and a cloud save, all on this machine
              --help           show this text
              --version        show the version
            The mouse is the finger and Escape is the back key.
            RUDER_FLOM_SETTINGS="name=value;..." overrides the game's addresses, links and account ids.
            """;

    private static final int MIN_SIDE = 120;
    private static final int MAX_SIDE = 8192;
    /** The widest shape, 3:4, and the narrowest, 9:21, both taken. */
    private static final int WIDEST_HEIGHT = 4;
    private static final int WIDEST_WIDTH = 3;
    private static final int NARROWEST_HEIGHT = 21;
    private static final int NARROWEST_WIDTH = 9;
    private static final List<String> PLATFORMS = List.of("DESKTOP", "GOOGLE_PLAY", "AMAZON", "iOS");
    private static final List<String> LINKS = List.of("map", "gemshop", "dailyreward", "charactercollection");

    Path dataDir = dataHome().resolve("ruder-flom");
    /** Both are zero when the window should fit the display. */
    int width;
    int height;
    String platform;
    String link = "";
    final String settings = System.getenv().getOrDefault("RUDER_FLOM_SETTINGS", "");
    boolean sandbox;
    boolean help;
    boolean version;

    static Options parse(String... arguments) throws LaunchException {
        Options options = new Options();
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
            String option = rest.next();
            switch (option) {
                case "--data-dir" -> options.setDataDir(valueOf(option, rest));
                case "--size" -> options.setSize(valueOf(option, rest));
                case "--platform" -> options.platform = oneOf(option, PLATFORMS, valueOf(option, rest));
                case "--link" -> options.link = oneOf(option, LINKS, valueOf(option, rest));
                case "--sandbox" -> options.sandbox = true;
                case "--help" -> options.help = true;
                case "--version" -> options.version = true;
                default -> throw new LaunchException("unknown option " + option + " (see --help)");
            }
        }
        if (options.platform == null) options.platform = options.sandbox ? "GOOGLE_PLAY" : "DESKTOP";
        return options;
    }

    /** The user's directory for application data, by the XDG rules. */
    static Path dataHome() {
        String configured = System.getenv("XDG_DATA_HOME");
        if (configured != null && configured.startsWith("/")) return Path.of(configured);
        return Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")), ".local", "share");
    }

    private static String valueOf(String option, Iterator<String> rest) throws LaunchException {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.isEmpty() || value.startsWith("--")) throw new LaunchException(option + " needs a value (see --help)");
        return value;
    }

    /** The words are taken as they are written: the game knows no other spelling of them. */
    private static String oneOf(String option, List<String> words, String value) throws LaunchException {
        if (words.contains(value)) return value;
        String last = words.get(words.size() - 1);
        String choices = String.join(", ", words.subList(0, words.size() - 1)) + " or " + last;
        throw new LaunchException(option + " needs one of " + choices + ", not " + value);
    }

    /** Where the sandbox keeps its cloud saves: beside the data directory, so that others beside it share them. */
    Path sandboxDir() {
        Path parent = dataDir.getParent();
        return (parent == null ? dataDir : parent).resolve("ruder-flom-sandbox");
    }

    private void setDataDir(String text) throws LaunchException {
        try {
            dataDir = Path.of(text).toAbsolutePath().normalize();
        } catch (InvalidPathException e) {
            throw new LaunchException("cannot use the data directory " + text + ": " + e.getReason());
        }
    }

    private void setSize(String text) throws LaunchException {
        if (text.matches("\\d{1,5}x\\d{1,5}")) {
            String[] sides = text.split("x");
            width = Integer.parseInt(sides[0]);
            height = Integer.parseInt(sides[1]);
            boolean shaped = WIDEST_WIDTH * height >= WIDEST_HEIGHT * width
                    && NARROWEST_WIDTH * height <= NARROWEST_HEIGHT * width;
            if (shaped && width >= MIN_SIDE && height <= MAX_SIDE) return;
        }
        throw new LaunchException("--size needs an upright WxH from 3:4 to 9:21 such as 540x960, with sides from "
                + MIN_SIDE + " to " + MAX_SIDE + ", not " + text);
    }
}
