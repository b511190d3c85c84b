/*
 * Collects the jobs that the art, font, sound, level and story steps plan from the project, and
 * has the assets folder carry them out.
 */
#include "bake/Bake.h"

#include "bake/art/ArtJobs.h"
#include "bake/fonts/FontJobs.h"
#include "bake/levels/LevelJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/story/StoryJobs.h"

namespace bake {

std::set<std::string> bakeAll(Project& project, const std::string& assetsFolder) {
    const Catalogue catalogue = readManifests(project);

    // Each step looks at its own sources and says which jobs they call for.
    const std::function<std::vector<Job>()> steps[] = {
        [&] { return artJobs(project, catalogue); },
        [&] { return fontJobs(project, catalogue); },
        [&] { return soundJobs(project, catalogue); },
        [&] { return levelJobs(project); },
        [&] { return storyJobs(project); },
    };
    std::vector<Job> jobs;
    for (const auto& plan : steps) {
        // Each step is attempted by itself, so one that throws adds no jobs but leaves those of
        // the others.
        project.problems.attempt([&] {
            for (Job& job : plan()) jobs.push_back(std::move(job));
        });
    }

    AssetFolder assets(assetsFolder, project.cache, project.problems);
    assets.update(jobs);
    // This needs an update of its own, after the first, because it counts the files that the group
    // jobs have made.
    assets.update({sheetCountsJob(catalogue, assets)});
    assets.finish();
    return assets.rebaked();
}

}  // namespace bake
