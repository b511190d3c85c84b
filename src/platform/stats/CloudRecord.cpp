/*
 * Splits a record from the server into owner, scrambled values and tag, and unscrambles a value
 * only on request. parse fills the map, decoded looks up one entry, and number and isIntact build
 * on decoded. The map keeps the scrambled text, so a value can go back into the local store as it
 * came.
 */
#include "platform/stats/CloudRecord.h"

#include <algorithm>

#include "model/boosters/BoosterManager.h"
#include "model/storage/DefaultsKeys.h"
#include "model/storage/SimpleXOR.h"
#include "model/utilities/StringUtilities.h"

namespace {

std::optional<std::string> unscrambled(const std::string& text, bool randomized) {
    SimpleXOR::SimpleXORError error;
    std::string result = SimpleXOR::getInstance()->decodeString(text, error, randomized);
    if (error != SimpleXOR::SimpleXORError::NoError) return std::nullopt;
    return result;
}

}  // namespace

const std::vector<std::string>& CloudRecord::keys() {
    // parse pairs keys with fields by position, so changing this order would assign values to the
    // wrong keys.
    static const std::vector<std::string> keys = {
        DefaultsKeys::kDefaultsKeyWallet,
        DefaultsKeys::kDefaultsKeyScore,
        DefaultsKeys::kDefaultsKeyStars,
        BoosterManager::kDefaultsKeyBoostersInventory,
        DefaultsKeys::kDefaultsKeyDailyRewardLastAwardedNumber,
        DefaultsKeys::kDefaultsKeyLastSavedCount,
    };
    return keys;
}

std::optional<CloudRecord> CloudRecord::parse(const std::string& text) {
    const std::vector<std::string> fields = StringUtilities::split(text, ";");
    // With six keys the tag is field 7, so fewer than eight fields are refused and any beyond are
    // ignored.
    const std::size_t tagField = 1 + keys().size();
    if (fields.size() <= tagField) return std::nullopt;

    // An empty owner would pass for any player who is logged out.
    CloudRecord record{.owner = unscrambled(fields[0], false).value_or(""), .serverTag = fields[tagField]};
    if (record.owner.empty()) return std::nullopt;

    for (std::size_t i = 0; i < keys().size(); ++i) {
        // An empty field stays out of the map, so isIntact does not take it for damage.
        if (!fields[1 + i].empty()) record.values[keys()[i]] = fields[1 + i];
    }
    return record;
}

std::optional<std::string> CloudRecord::decoded(const std::string& key) const {
    return values.contains(key) ? unscrambled(values.at(key), true) : std::nullopt;
}

int CloudRecord::number(const std::string& key) const {
    return StringUtilities::stringToInt(decoded(key).value_or(""));
}

bool CloudRecord::isIntact() const {
    return std::ranges::all_of(values, [this](const auto& entry) { return decoded(entry.first).has_value(); });
}
