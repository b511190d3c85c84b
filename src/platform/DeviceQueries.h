#pragma once

#include <string>

// Facts about the device and the installed application. Only the Java side knows them; where it does not answer,
// the result is false or an empty text.

/// The stores that the game treats specially. Any other platform name counts as none of them.
inline constexpr const char* kPlatformGooglePlay = "GOOGLE_PLAY";
inline constexpr const char* kPlatformAmazon = "AMAZON";
inline constexpr const char* kPlatformIOS = "iOS";

bool isConnectedToInternet();
std::string getAppVersion();
/// "1.2.3 (45)" gives "1.2.3". A version without a build number stays as it is.
std::string getAppVersionWithoutBuild();
std::string getPlatformName();
std::string getCountryName();
/// The writable directory that holds the replacement data files.
std::string getGameDataDir();
std::string getUniqueIdentifier();
/// The date in the device's own format. `month` runs from 1 to 12.
std::string getLocalDateString(int year, int month, int day);

/// A new random identifier of digits and lower-case letters, in groups of 8, 4, 4, 4 and 12.
std::string getRandomUniqueIdentifier();
