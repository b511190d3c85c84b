package com.quillfen.zazirivur;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Path;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.Map;
import java.util.Objects;
import java.util.StringJoiner;

/**
 * Plays every server that the game talks to: statistics, cloud save, the two schedules and the stores' pages. It listens
 * on a free port of the loopback address, so that several sandboxes can run at once, and answers on its own one thread.
 */
final class SandboxServer {
    private static final String HOST = "127.0.0.1";
    private static final String EVENT_DOCUMENT = "events";
    private static final String UNLIMITED_LIVES_DOCUMENT = "unlimited-lives";
    private static final int EVENT_COUNT = 4;
    private static final int FREE_MINUTES = 5;

    private final Desktop desktop;
    private final CloudStore cloud;
    private final LocalDateTime started = LocalDateTime.now(ZoneOffset.UTC);

    private SandboxServer(Desktop desktop, CloudStore cloud) {
        this.desktop = desktop;
        this.cloud = cloud;
    }

    /** Starts a server that lasts as long as the process. */
    static void start(Desktop desktop, Path cloudDirectory) throws LaunchException {
        SandboxServer sandbox;
        try {
            sandbox = new SandboxServer(desktop, new CloudStore(cloudDirectory));
            sandbox.saveFriendsProgress();
        } catch (IOException e) {
            throw new LaunchException(
                    "cannot keep the sandbox's cloud saves in " + cloudDirectory + ": " + reasonOf(e));
        }
        try {
            HttpServer server = HttpServer.create(new InetSocketAddress(HOST, 0), 0);
            server.createContext("/", sandbox::serve);
            server.start();
            pointGameAt(server.getAddress().getPort());
        } catch (IOException e) {
            throw new LaunchException("cannot start the sandbox: " + reasonOf(e));
        }
    }

    /** Why a folder or the port could not be had, in the words that the system's own tools use. */
    private static String reasonOf(IOException failure) {
        if (failure instanceof AccessDeniedException) return "Permission denied";
        // What creating a folder meets where a file has its name.
        if (failure instanceof FileAlreadyExistsException) return "Not a directory";
        if (failure instanceof FileSystemException file && file.getReason() != null) return file.getReason();
        return Objects.toString(failure.getMessage(), failure.getClass().getSimpleName());
    }

    private static void pointGameAt(int port) throws LaunchException {
        GameSettings.apply("statisticsHost=" + HOST);
        GameSettings.apply("statisticsPort=" + port);
        GameSettings.apply("cloudSavePort=" + port);
        for (String site : new String[] {"spreadsheetHost", "googlePlayHost", "amazonHost", "iosLookupHost"}) {
            GameSettings.apply(site + "=http://" + HOST + ":" + port);
        }
        GameSettings.apply("eventDocumentId=" + EVENT_DOCUMENT);
        GameSettings.apply("unlimitedLivesDocumentId=" + UNLIMITED_LIVES_DOCUMENT);
    }

    private void saveFriendsProgress() throws IOException {
        for (SocialNetwork.Person friend : SocialNetwork.FRIENDS) {
            StringJoiner scores = new StringJoiner(",");
            for (int level = 1; level <= friend.levelsWon(); level++) {
                scores.add(String.valueOf(friend.usualScore() + 35 * (level * 7 % 11)));
            }
            cloud.save(GameSettings.scramble(friend.id(), false),
                    Map.of(CloudStore.SCORE_KEY, GameSettings.scramble(scores.toString(), true)));
        }
    }

    private void serve(HttpExchange exchange) throws IOException {
        try (exchange) {
            String form = exchange.getRequestMethod().equals("POST")
                    ? new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8)
                    : Objects.toString(exchange.getRequestURI().getRawQuery(), "");
            byte[] body = answer(exchange.getRequestURI().getPath(), form).getBytes(StandardCharsets.UTF_8);
            exchange.sendResponseHeaders(HttpURLConnection.HTTP_OK, body.length);
            exchange.getResponseBody().write(body);
        }
    }

    private String answer(String path, String form) throws IOException {
        Map<String, String> fields = CloudStore.parseForm(form);
        String owner = fields.getOrDefault("FB", "");
        return switch (path) {
            case "/feeds/download/spreadsheets/Export" ->
                EVENT_DOCUMENT.equals(fields.get("key")) ? eventSchedule() : unlimitedLivesSchedule();
            case "/store/apps/details" -> "<div itemprop=\"softwareVersion\"> " + Build.VERSION + " </div>";
            case "/gp/mas/dl/android" -> "<li><strong>Version:</strong> " + Build.VERSION + "</li>";
            case "/lookup" -> "{\"results\":[{\"version\":\"" + Build.VERSION + "\"}]}";
            case "/jfgetData/" -> cloud.fetch(owner);
            case "/jfsetData/" -> {
                cloud.save(owner, fields);
                desktop.log(path, fields.keySet());
                yield "OK";
            }
            default -> {
                desktop.log(path, form);
                yield "OK";
            }
        };
    }

    /** Every event began yesterday and has days to go. The run never changes, so event progress is kept. */
    private static String eventSchedule() {
        StringBuilder sheet = new StringBuilder("event,start,end,run\n");
        for (int event = 1; event <= EVENT_COUNT; event++) {
            sheet.append(event + "," + inDays(-1) + "," + inDays(2 + event) + ",1\n");
        }
        return sheet.toString();
    }

    /** Lives are free for a few minutes after each start. Then they run out, and friends' gifts matter. */
    private String unlimitedLivesSchedule() {
        return "start date,start time,end date,end time\n" + afterStart(-1) + "," + afterStart(FREE_MINUTES) + "\n";
    }

    /** Two cells: the date and the time. */
    private String afterStart(int minutes) {
        return started.plusMinutes(minutes).format(DateTimeFormatter.ofPattern("uuuu-MM-dd,HH:mm:ss"));
    }

    private static LocalDate inDays(int days) {
        return LocalDate.now(ZoneOffset.UTC).plusDays(days);
    }
}
