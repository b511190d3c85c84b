/*
 * Compares each job with the ledger of the previous bake, remakes what differs and finally clears
 * away files that nothing claims. What the ledger said lies in previous_, and what will be written
 * back grows in current_. Calls to update come first, as often as needed, and finish comes last,
 * because it treats any job not seen by then as gone unless problems were noted. Results come
 * through the cache, so a job that is out of date here may still skip its real work.
 */
#include "bake/core/AssetFolder.h"

#include <algorithm>
#include <cstdio>

#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace bake {

// The ledger has a line for each job, in columns between tabs: its name, its recipe's digest, its paths.
AssetFolder::AssetFolder(std::string folder, const Cache& cache, Problems& problems)
    : folder_(std::move(folder)), cache_(cache), problems_(problems) {
    // A missing ledger reads as empty, so every job then counts as new.
    for (const std::string& line : split(tryReadFile(ledgerPath()).value_or(""), '\n')) {
        const auto columns = split(line, '\t');
        if (columns.size() >= 2) previous_[columns[0]] = {columns[1], {columns.begin() + 2, columns.end()}};
    }
}

void AssetFolder::update(const std::vector<Job>& jobs) {
    // This gives every job an entry in both maps before the threads start. Workers can then look
    // up previous_ without a lock, and a job that fails early keeps its old record.
    for (const Job& job : jobs) current_[job.name] = previous_[job.name];
    parallelFor(jobs.size(), [&](size_t index) { problems_.attempt([&] { updateOne(jobs[index]); }); });
}

void AssetFolder::updateOne(const Job& job) {
    Record record{digestOf(kBakerRevision + job.recipe)};
    if (isCurrent(job.name, record.recipeDigest)) return;
    // Making comes before any change to the ledger or the folder, so a failure here leaves the old
    // files and their record intact.
    const FileSet files = cache_.files(job.name + "\n" + job.recipe, job.make);
    {
        // Should this bake be cut short, the old ledger must not vouch for the new files.
        const std::lock_guard lock(mutex_);
        rebaked_.insert(job.name);
        // The old paths stay in the record, so they remain known if writing fails partway.
        current_[job.name].recipeDigest = "unfinished";
        saveLedger();
    }
    for (const auto& [path, contents] : files) {
        writeFile(folder_ + "/" + path, contents);
        record.paths.push_back(path);
    }
    // The files were written outside the lock, so that jobs do not wait for each other's output.
    const std::lock_guard lock(mutex_);
    current_[job.name] = std::move(record);
}

// A deleted file makes its job out of date even when the recipe is unchanged. Edited contents go
// unnoticed, as only existence is tested.
bool AssetFolder::isCurrent(const std::string& jobName, const std::string& recipeDigest) const {
    const Record& record = previous_.at(jobName);
    return record.recipeDigest == recipeDigest &&
           std::ranges::all_of(record.paths, [&](const auto& path) { return fileExists(folder_ + "/" + path); });
}

// Inserting the old records never replaces a new one, so jobs that did run keep their fresh paths.
void AssetFolder::finish() {
    // A source that could not be read may have hidden some jobs; their files are not stale.
    if (!problems_.empty()) current_.insert(previous_.begin(), previous_.end());
    removeStaleFiles();
    saveLedger();
}

void AssetFolder::removeStaleFiles() {
    // Paths are gathered over all jobs first, so a file that has moved from one job to another
    // survives.
    std::set<std::string> wanted;
    for (const auto& [name, record] : current_) wanted.insert(record.paths.begin(), record.paths.end());
    for (const auto& [name, record] : previous_) {
        for (const std::string& path : record.paths) {
            if (!wanted.contains(path)) std::remove((folder_ + "/" + path).c_str());
        }
    }
}

// While workers run, the caller must hold the mutex, since this walks through current_.
void AssetFolder::saveLedger() const {
    std::string ledger;
    for (const auto& [name, record] : current_) {
        ledger += name + "\t" + record.recipeDigest;
        for (const std::string& path : record.paths) ledger += "\t" + path;
        ledger += "\n";
    }
    writeFile(ledgerPath(), ledger);
}

// The current record wins, and a job known to neither map gives an empty list.
std::vector<std::string> AssetFolder::filesOf(const std::string& jobName) const {
    for (const auto* records : {&current_, &previous_}) {
        if (records->contains(jobName)) return records->at(jobName).paths;
    }
    return {};
}

}  // namespace bake
