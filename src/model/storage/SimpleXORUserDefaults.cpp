/*
 * Stores each value under a scrambled name, with `write` and `read` doing the work for all four
 * kinds. The typed methods only choose which member function of `SimpleXOR` encodes or decodes.
 * Values are scrambled in the randomized form and names in the plain one.
 */
#include "model/storage/SimpleXORUserDefaults.h"

#include "engine/core/Services.h"
#include "engine/io/Store.h"
#include "model/storage/SimpleXOR.h"

namespace {

using Error = SimpleXOR::SimpleXORError;

// When encoding fails, the store is left alone, so an entry written earlier keeps its value. The
// `true` asks for the randomized form and must match the one in `read`.
template <typename Value, typename Encoder>
void write(const std::string& key, const Value& value, Encoder encode) {
    Error error;
    const std::string scrambled = (SimpleXOR::getInstance()->*encode)(value, error, true);
    if (error == Error::NoError) engine::store().setString(SimpleXORUserDefaults::storedName(key), scrambled);
}

template <typename Value, typename Decoder>
Value read(const std::string& key, const Value& fallback, Decoder decode) {
    Error error;
    const std::string scrambled = engine::store().getString(SimpleXORUserDefaults::storedName(key));
    // Decoding fills in `error`, so it has to run before the choice between value and fallback.
    // The fallback covers failed unscrambling only: a readable text that is no number comes back
    // as 0.
    const Value value = (SimpleXOR::getInstance()->*decode)(scrambled, error, true);
    return error == Error::NoError ? value : fallback;
}

}  // namespace

std::string SimpleXORUserDefaults::storedName(const std::string& key) {
    Error error;
    // The randomized form would give another name at each call, and no entry could be found again.
    return SimpleXOR::getInstance()->encodeString(key, error, false);
}

void SimpleXORUserDefaults::deleteValueForKey(const std::string& key) {
    engine::store().remove(storedName(key));
}

void SimpleXORUserDefaults::setEncodedStringForKey(const std::string& key, const std::string& value) {
    write(key, value, &SimpleXOR::encodeString);
}

std::string SimpleXORUserDefaults::getEncodedStringForKey(const std::string& key, const std::string& fallback) {
    return read(key, fallback, &SimpleXOR::decodeString);
}

void SimpleXORUserDefaults::setEncodedIntForKey(const std::string& key, int value) {
    write(key, value, &SimpleXOR::encodeInt);
}

int SimpleXORUserDefaults::getEncodedIntForKey(const std::string& key, int fallback) {
    return read(key, fallback, &SimpleXOR::decodeInt);
}

void SimpleXORUserDefaults::setEncodedBoolForKey(const std::string& key, bool value) {
    write(key, value, &SimpleXOR::encodeBool);
}

bool SimpleXORUserDefaults::getEncodedBoolForKey(const std::string& key, bool fallback) {
    return read(key, fallback, &SimpleXOR::decodeBool);
}

void SimpleXORUserDefaults::setEncodedTimeForKey(const std::string& key, long value) {
    write(key, value, &SimpleXOR::encodeTime);
}

long SimpleXORUserDefaults::getEncodedTimeForKey(const std::string& key, long fallback) {
    return read(key, fallback, &SimpleXOR::decodeTime);
}
