/*
 * Passes the texts unchanged to the Java activity method of the same name; the argument order is
 * the contract with it, and no result comes back.
 */
#include "platform/social/SocialSharing.h"

#include "platform/JavaClasses.h"

void SocialSharing::shareFacebook(const std::string& message, const std::string& link, const std::string& pictureLink) {
    kAppActivity.call("shareFacebook", message, link, pictureLink);
}

void SocialSharing::shareTwitter(const std::string& message, const std::string& link) {
    kAppActivity.call("shareTwitter", message, link);
}

void SocialSharing::shareMail(const std::string& subject, const std::string& body, const std::string& recipient) {
    kAppActivity.call("shareMail", subject, body, recipient);
}
