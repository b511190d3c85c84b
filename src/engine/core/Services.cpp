#include "engine/core/Services.h"

namespace engine {

Services& services() {
    static Services installed;
    return installed;
}

}  // namespace engine
