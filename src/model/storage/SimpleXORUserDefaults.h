#pragma once

#include <string>

/// The player's saved state: the engine's key-value store with names and values scrambled. Whatever cannot be
/// read back gives the caller's default. Nothing here flushes the store.
class SimpleXORUserDefaults {
public:
    static void setEncodedStringForKey(const std::string& key, const std::string& value);
    static void setEncodedIntForKey(const std::string& key, int value);
    static void setEncodedBoolForKey(const std::string& key, bool value);
    static void setEncodedTimeForKey(const std::string& key, long value);
    static void deleteValueForKey(const std::string& key);

    static std::string getEncodedStringForKey(const std::string& key, const std::string& fallback);
    static int getEncodedIntForKey(const std::string& key, int fallback);
    static bool getEncodedBoolForKey(const std::string& key, bool fallback);
    static long getEncodedTimeForKey(const std::string& key, long fallback);

    /// The name under which the engine's store holds this key's entry.
    static std::string storedName(const std::string& key);
};
