/*
 * Compares dotted version numbers part by part as integers, so that "1.10" is later than "1.9".
 */
#include "screens/map/Versions.h"

#include "model/utilities/StringUtilities.h"

bool isNewerVersion(const std::string& published, const std::string& installed) {
    const std::vector<int> theirs = StringUtilities::splitToInt(published, ".");
    const std::vector<int> ours = StringUtilities::splitToInt(installed, ".");
    // With a lone number on either side only the count of parts decides: "2" is not newer than
    // "1", but "1.2" is.
    if (theirs.size() < 2 || ours.size() < 2) return theirs.size() > ours.size();
    return theirs > ours;
}
