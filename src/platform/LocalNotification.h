#pragma once

#include <string>

/// The reminders that the device shows while the game is in the background. Each has an id by which it is cancelled.
class LocalNotification {
public:
    LocalNotification() = delete;

    static void show(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);
};
