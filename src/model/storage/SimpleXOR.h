#pragma once

#include <string>

#include "model/data/Scrambling.h"

/// Scrambles texts and numbers with the game's key. The plain form serves stored names and data files; the
/// randomized form, which differs every time, serves stored values.
class SimpleXOR {
public:
    using SimpleXORError = scrambling::Error;

    static SimpleXOR* getInstance();

    std::string encodeString(const std::string& text, SimpleXORError& error, bool randomized) const;
    std::string encodeInt(int value, SimpleXORError& error, bool randomized) const;
    std::string encodeBool(bool value, SimpleXORError& error, bool randomized) const;
    std::string encodeTime(long value, SimpleXORError& error, bool randomized) const;

    std::string decodeString(const std::string& scrambled, SimpleXORError& error, bool randomized) const;
    int decodeInt(const std::string& scrambled, SimpleXORError& error, bool randomized) const;
    bool decodeBool(const std::string& scrambled, SimpleXORError& error, bool randomized) const;
    long decodeTime(const std::string& scrambled, SimpleXORError& error, bool randomized) const;

    /// Empty until the game model starts, and until then every operation fails with `NoKey`.
    std::string key;

private:
    SimpleXOR() = default;
};
