#pragma once

#include <string>

/// Hands a message to one of the device's ways of sharing it. The player finishes or cancels it there, and the game
/// never hears which.
class SocialSharing {
public:
    SocialSharing() = delete;

    static void shareFacebook(const std::string& message, const std::string& link, const std::string& pictureLink);
    static void shareTwitter(const std::string& message, const std::string& link);
    static void shareMail(const std::string& subject, const std::string& body, const std::string& recipient);
};
