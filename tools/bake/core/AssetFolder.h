#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/core/Error.h"
#include "bake/core/Job.h"

namespace bake {

/// The folder of baked files. A ledger beside it says which job made which files from what, so that a bake skips
/// the jobs that are up to date and removes only files that an earlier bake wrote.
class AssetFolder {
public:
    AssetFolder(std::string folder, const Cache& cache, Problems& problems);

    /// Brings the files of these jobs up to date, in parallel. A job that fails keeps its old files.
    void update(const std::vector<Job>& jobs);

    /// Removes the files that no job makes any more, and saves the ledger.
    void finish();

    /// The paths that a job has made, now or in an earlier bake.
    std::vector<std::string> filesOf(const std::string& jobName) const;

    /// The names of the jobs that were not up to date.
    const std::set<std::string>& rebaked() const { return rebaked_; }

private:
    struct Record {
        std::string recipeDigest;
        std::vector<std::string> paths;
    };

    void updateOne(const Job& job);
    bool isCurrent(const std::string& jobName, const std::string& recipeDigest) const;
    void removeStaleFiles();
    void saveLedger() const;
    std::string ledgerPath() const { return folder_ + ".ledger"; }

    std::string folder_;
    const Cache& cache_;
    Problems& problems_;
    std::map<std::string, Record> previous_;
    std::mutex mutex_;
    std::map<std::string, Record> current_;
    std::set<std::string> rebaked_;
};

}  // namespace bake
