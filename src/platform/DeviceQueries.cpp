/*
 * Asks the Java classes for facts about the device, handing over with each question the fallback
 * for a missing answer. Two results are worked out here: the short version is cut from the full
 * one, and the random identifier is drawn from the engine's generator.
 */
#include "platform/DeviceQueries.h"

#include <cctype>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "platform/JavaClasses.h"

bool isConnectedToInternet() {
    return kConnectivity.ask("isConnectedToInternet", false);
}

std::string getAppVersion() {
    return kAppActivity.ask("getAppVersion", std::string());
}

std::string getAppVersionWithoutBuild() {
    std::string version = getAppVersion();
    const std::size_t build = version.find('(');
    if (build == std::string::npos) return version;
    // Cutting at the bracket leaves the blank before it: "1.2.3 (45)" is "1.2.3 " until the next
    // step removes the space.
    version.resize(build);
    // The parameter is an unsigned char because std::isspace is undefined for the negative values
    // that a plain char may hold.
    std::erase_if(version, [](unsigned char character) { return std::isspace(character); });
    return version;
}

std::string getPlatformName() {
    return kAppActivity.ask("getPlatformName", std::string());
}

std::string getCountryName() {
    return kAppActivity.ask("getCountryName", std::string());
}

std::string getGameDataDir() {
    return kAppActivity.ask("getGameDataDir", std::string());
}

std::string getUniqueIdentifier() {
    return kAppActivity.ask("getUniqueIdentifier", std::string());
}

std::string getLocalDateString(int year, int month, int day) {
    // Java counts months from 0.
    return kAppActivity.ask("getLocalDateString", std::string(), year, month - 1, day);
}

std::string getRandomUniqueIdentifier() {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    // The pattern fixes the length of 36 and the places of the hyphens; each x is replaced by a
    // character of its own.
    std::string identifier = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& character : identifier) {
        if (character != '-') character = engine::rng().pick(kAlphabet);
    }
    return identifier;
}
