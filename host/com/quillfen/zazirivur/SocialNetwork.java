package com.quillfen.zazirivur;

import java.awt.Color;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The sandbox's social network: one account, a few made-up friends and the requests they sent. A login lasts until the
 * player logs out, also across runs. Outside the sandbox the network is off and nobody is ever logged in.
 */
final class SocialNetwork {
    /** A friend has won {@code levelsWon} levels, with scores around {@code usualScore}. */
    record Person(String id, String name, int rgb, int levelsWon, int usualScore) {}

    private record Request(String id, String data, Person sender) {}

    static final Person PLAYER = new Person("1000", "Robin Player", 0xffc94a, 0, 0);
    static final List<Person> FRIENDS = List.of(
            new Person("1001", "Maple Quill", 0xff8fa3, 3, 400),
            new Person("1002", "Otto Bramble", 0x7cc8ff, 9, 900),
            new Person("1003", "Zo\u00eb Thistle", 0x9be07a, 24, 1600));

    private static final long LOGIN_MILLIS = 500;
    private static final long IDENTITY_MILLIS = 200;

    private final Desktop desktop;
    private final Path directory;
    private final Path loginMarker;
    private final List<Request> requests = new ArrayList<>(List.of(
            new Request("request-1", "sendlife", FRIENDS.get(0)),
            new Request("request-2", "askforlife", FRIENDS.get(1)),
            new Request("request-3", "sendlife", FRIENDS.get(2))));
    private boolean loggedIn;
    private boolean identityOnItsWay;

    SocialNetwork(Desktop desktop, Path directory) {
        this.desktop = desktop;
        this.directory = directory;
        loginMarker = directory.resolve("logged-in");
        loggedIn = isEnabled() && Files.exists(loginMarker);
    }

    boolean isEnabled() {
        return desktop.options.sandbox;
    }

    boolean isLoggedIn() {
        return loggedIn;
    }

    void login() {
        if (!isEnabled()) return;
        desktop.answers.postAfter(LOGIN_MILLIS, () -> {
            setLoggedIn(true);
            reportIdentity();
        });
    }

    void logout() {
        setLoggedIn(false);
    }

    /** Questions that arrive together share one answer, since each answer makes the game fetch the cloud copy. */
    void reportIdentity() {
        if (!loggedIn || identityOnItsWay) return;
        identityOnItsWay = true;
        desktop.answers.postAfter(IDENTITY_MILLIS, () -> {
            identityOnItsWay = false;
            if (loggedIn) AppActivity.getFacebookIdCallback(PLAYER.id(), PLAYER.name());
        });
    }

    void reportFriends() {
        for (Person friend : FRIENDS) {
            answer(() -> AppActivity.addFacebookFriendFromJava(friend.id(), friend.name(), picture(friend.id(), friend)));
        }
    }

    void reportProfilePicture(int queryId) {
        answer(() -> AppActivity.returnProfilePicture(picture(PLAYER.id(), PLAYER), queryId));
    }

    /** Each request has a picture file of its own, because the game deletes it along with the request. */
    void reportRequests(int queryId) {
        for (Request request : requests) {
            Person sender = request.sender();
            answer(() -> AppActivity.returnPendingRequest(request.id(), request.data(), "", sender.id(), sender.name(),
                    picture(request.id(), sender), queryId));
        }
    }

    void deleteRequest(String requestId) {
        requests.removeIf(request -> request.id().equals(requestId));
    }

    private void answer(Runnable report) {
        desktop.answers.post(() -> {
            if (loggedIn) report.run();
        });
    }

    private void setLoggedIn(boolean value) {
        loggedIn = value;
        try {
            if (value) {
                Files.createDirectories(directory);
                Files.writeString(loginMarker, PLAYER.id());
            } else {
                Files.deleteIfExists(loginMarker);
            }
        } catch (IOException e) {
            desktop.log("cannot remember the login", e);
        }
    }

    /** The path of a picture of this person, or "" when none can be written. */
    private String picture(String name, Person person) {
        Path file = directory.resolve(name + ".png");
        try {
            if (!Files.exists(file)) Portrait.write(file, new Color(person.rgb()));
            return file.toString();
        } catch (IOException e) {
            desktop.log("cannot write a profile picture", e);
            return "";
        }
    }
}
