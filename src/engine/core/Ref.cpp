#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& releasePool() {
    static auto* pool = new std::vector<RefPtr<Ref>>;
    return *pool;
}

}  // namespace

Ref::~Ref() {
    unwatch(liveness_);
}

void Ref::keepUntilFrameEnds() {
    releasePool().emplace_back(this);
}

void Ref::release() {
    if (--references_ > 0) return;
    // A destructor may still hand the object to code that holds it for a moment.
    constexpr int kDying = 1 << 30;
    references_ = kDying;
    if (liveness_) liveness_->alive = false;
    delete this;
}

Ref::Liveness* Ref::watch() {
    if (!liveness_) liveness_ = new Liveness;
    ++liveness_->holders;
    return liveness_;
}

void Ref::unwatch(Liveness* liveness) {
    if (liveness && --liveness->holders == 0) delete liveness;
}

void drainReleasePool() {
    // Destructors may put more into the pool.
    auto& pool = releasePool();
    for (std::size_t i = 0; i < pool.size(); ++i) const RefPtr<Ref> released = std::move(pool[i]);
    pool.clear();
}

}  // namespace engine
