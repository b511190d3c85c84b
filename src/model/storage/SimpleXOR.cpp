/*
 * Scrambles and unscrambles through one shared object, whose key holds for all callers. Numbers,
 * flags and times travel as decimal text through `encodeString` and `decodeString`, which alone
 * set the error. A text must be decoded with the same `randomized` flag with which it was encoded.
 */
#include "model/storage/SimpleXOR.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "model/utilities/StringUtilities.h"

SimpleXOR* SimpleXOR::getInstance() {
    static auto* instance = new SimpleXOR;
    return instance;
}

std::string SimpleXOR::encodeString(const std::string& text, SimpleXORError& error, bool randomized) const {
    // Only an empty key counts as an error, and a text is returned even then, so callers have to
    // check the error before they store it.
    error = key.empty() ? SimpleXORError::NoKey : SimpleXORError::NoError;
    return randomized ? scrambling::scramble(text, key, engine::rng().next()) : scrambling::scramble(text, key);
}

std::string SimpleXOR::encodeInt(int value, SimpleXORError& error, bool randomized) const {
    return encodeString(std::to_string(value), error, randomized);
}

std::string SimpleXOR::encodeBool(bool value, SimpleXORError& error, bool randomized) const {
    return encodeString(value ? "1" : "0", error, randomized);
}

std::string SimpleXOR::encodeTime(long value, SimpleXORError& error, bool randomized) const {
    return encodeString(std::to_string(value), error, randomized);
}

std::string SimpleXOR::decodeString(const std::string& scrambled, SimpleXORError& error, bool randomized) const {
    auto result = scrambling::unscramble(scrambled, key, randomized);
    error = result.error;
    // The text is a member of a local object, which a plain return would copy.
    return std::move(result.text);
}

int SimpleXOR::decodeInt(const std::string& scrambled, SimpleXORError& error, bool randomized) const {
    // Text without a leading number gives 0, so only the error tells a failed decoding from a
    // stored 0.
    return StringUtilities::stringToInt(decodeString(scrambled, error, randomized));
}

bool SimpleXOR::decodeBool(const std::string& scrambled, SimpleXORError& error, bool randomized) const {
    return decodeInt(scrambled, error, randomized) != 0;
}

long SimpleXOR::decodeTime(const std::string& scrambled, SimpleXORError& error, bool randomized) const {
    return StringUtilities::stringToLongInt(decodeString(scrambled, error, randomized));
}
