/*
 * Reads clocks in milliseconds and the memory of a process in megabytes from /proc, and picks
 * percentiles out of samples.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double statusMb(pid_t process, const std::string& field) {
    constexpr double kKilobytesInMb = 1024;
    const std::string path = "/proc/" + std::to_string(process) + "/status";
    std::ifstream status(path);
    for (std::string line; std::getline(status, line);) {
        // A line "VmRSS:   20480 kB" gives 20: stod skips the blanks and stops before the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesInMb;
    }
    // Also reached when the process is gone, as the file then does not open.
    throw std::runtime_error("There is no " + field + " in " + path);
}

}  // namespace

double wallMs() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

double threadCpuMs() {
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double residentMb(pid_t process) {
    return statusMb(process, "VmRSS:");
}

double peakResidentMb(pid_t process) {
    return statusMb(process, "VmHWM:");
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) throw std::runtime_error("Nothing was measured");
    std::ranges::sort(samples);
    // The median of 5 samples has rank 3, from 2.5 rounded up, and that of 4 has rank 2, the lower
    // of the middle two. Percent 0 gives rank 0, which is raised to 1 below; percent must not
    // exceed 100.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples[std::max<std::size_t>(rank, 1) - 1];
}
