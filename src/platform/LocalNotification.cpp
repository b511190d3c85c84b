/*
 * Passes each reminder's text, delay and id on to the Java activity unchanged; nothing about it is
 * kept here.
 */
#include "platform/LocalNotification.h"

#include "platform/JavaClasses.h"

void LocalNotification::show(const std::string& text, int delaySeconds, int id) {
    kAppActivity.call("showLocalNotification", text, delaySeconds, id);
}

void LocalNotification::cancel(int id) {
    kAppActivity.call("cancelLocalNotification", id);
}
