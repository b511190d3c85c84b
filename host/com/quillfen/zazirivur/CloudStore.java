package com.quillfen.zazirivur;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.UUID;

/**
 * The sandbox's cloud copies: one file for each owner, in a folder beside the data directory, so that all the data
 * directories in one folder see the same progress. Owners and values arrive scrambled and are kept as they are.
 */
final class CloudStore {
    static final String SCORE_KEY = "ZAZIRIVUR_DEFAULTS_SCORE";
    /** The fields of a record between its owner and the server's tag. */
    private static final List<String> KEYS = List.of(
            "ZAZIRIVUR_DEFAULTS_WALLET",
            SCORE_KEY,
            "ZAZIRIVUR_DEFAULTS_STARS",
            "ZAZIRIVUR_DEFAULTS_BOOSTERS_INVENTORY_MAP",
            "ZAZIRIVUR_DEFAULTS_REWARD_LAST_NUMBER",
            "ZAZIRIVUR_DEFAULTS_LAST_SAVED_COUNT");
    private static final String SERVER_TAG = "sandbox";

    private final Path directory;

    CloudStore(Path directory) throws IOException {
        this.directory = Files.createDirectories(directory);
    }

    /** Reads "name=value&name=value". The game escapes nothing, so neither "+" nor "%" means anything. */
    static Map<String, String> parseForm(String form) {
        Map<String, String> fields = new HashMap<>();
        for (String field : form.split("&")) {
            String[] sides = field.split("=", 2);
            if (sides.length == 2) fields.put(sides[0], sides[1]);
        }
        return fields;
    }

    /** The owner's record. An owner who has saved nothing has one with empty fields. */
    String fetch(String owner) throws IOException {
        Map<String, String> values = read(owner);
        StringJoiner record = new StringJoiner(";").add(owner);
        for (String key : KEYS) record.add(values.getOrDefault(key, ""));
        return record.add(SERVER_TAG).toString();
    }

    /** Replaces the given values and keeps the others. The file is swapped whole, as another sandbox may be reading. */
    void save(String owner, Map<String, String> changes) throws IOException {
        Map<String, String> values = read(owner);
        values.putAll(changes);
        StringJoiner form = new StringJoiner("&");
        for (String key : KEYS) form.add(key + "=" + values.getOrDefault(key, ""));
        Path draft = Files.writeString(Files.createTempFile(directory, "draft", null), form.toString());
        Files.move(draft, fileOf(owner), StandardCopyOption.ATOMIC_MOVE);
    }

    private Map<String, String> read(String owner) throws IOException {
        Path file = fileOf(owner);
        return parseForm(Files.exists(file) ? Files.readString(file) : "");
    }

    /** Named by a digest, because the owner's text comes from the request and may hold a "/". */
    private Path fileOf(String owner) {
        return directory.resolve(UUID.nameUUIDFromBytes(owner.getBytes(StandardCharsets.UTF_8)) + ".record");
    }
}
