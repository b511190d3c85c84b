#include "engine/core/Application.h"

// Belongs beside AppDelegate, and gives one.
std::unique_ptr<engine::Application> engine::createApplication() {
    return nullptr;
}
