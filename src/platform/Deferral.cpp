/*
 * Puts work off by scheduling it under a key on the running scene; deferEach first looks for a
 * free key, then goes through deferLatest.
 */
#include "platform/Deferral.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace {

constexpr float kDeferralSeconds = 1.0f;

}  // namespace

void deferLatest(const std::string& key, engine::Callback work) {
    if (engine::Scene* scene = engine::runningScene()) scene->scheduleOnce(key, kDeferralSeconds, std::move(work));
}

// The key grows until no waiting work holds it: with "a" and "a again" taken, the work goes under
// "a again again".
void deferEach(std::string key, engine::Callback work) {
    const engine::Scene* scene = engine::runningScene();
    while (scene && scene->isScheduled(key)) key += " again";
    deferLatest(key, std::move(work));
}
