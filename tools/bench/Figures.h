#pragma once

#include <sys/types.h>

#include <vector>

/// The time on a clock that only moves forward.
double wallMs();
/// The processor time that the calling thread has used.
double threadCpuMs();

/// A process's resident memory now, and the most that it has been, as the kernel counts them.
double residentMb(pid_t process);
double peakResidentMb(pid_t process);

/// The smallest sample that this many percent of the samples do not exceed.
double percentile(std::vector<double> samples, double percent);
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 50);
}
