#pragma once

namespace engine {

/// Drops all further lines of the log, for a tool that has its own way to report.
void muteLog();

}  // namespace engine
