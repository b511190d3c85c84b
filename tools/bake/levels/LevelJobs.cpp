/*
 * Turns each level file into a job that parses, checks and packages it as a JSON document. The
 * file is read when the job is made, and the work uses that captured text, so the result belongs
 * to the recipe beside it. That recipe joins the path, the packaging recipe, the star marks' sizes
 * and the source.
 */
#include "bake/levels/LevelJobs.h"

#include "bake/core/DataFiles.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/levels/LevelCheck.h"
#include "model/data/StarMarks.h"

namespace bake {
namespace {

// Only the event is padded: level 3 of event 2 ends in eventLevelLayouts_02_3.json, and main level
// 12 in 12.json.
std::string documentPath(LevelId id) {
    const std::string prefix = id.event > 0 ? "eventLevelLayouts_" + zeroPadded(id.event, 2) + "_" : "";
    return "EncryptedData/" + prefix + std::to_string(id.number) + ".json";
}

Job levelJob(const std::string& file) {
    const LevelId id = LevelId::ofFile(file);
    const std::string text = readFile(file);
    const std::string path = documentPath(id);
    // The check depends on the width and spacing of the score bar's marks.
    const std::string marks = "marks " + std::to_string(kStarMarkWidth) + " " + std::to_string(kStarMarkSpacing);
    return {"level " + id.name(), joined({path, packagingRecipe(), marks, text}, "\n"), [=] {
                const LevelSource level = LevelSource::parse(text, file);
                blaming(file, [&] { checkLevel(level); });
                return FileSet{{path, packagedText(path, writeLevelDocument(level.record(id)))}};
            }};
}

}  // namespace

std::vector<Job> levelJobs(const Project& project) {
    std::vector<Job> jobs;
    for (const std::string& file : filesUnder(project.content + "/levels", ".level")) jobs.push_back(levelJob(file));
    return jobs;
}

}  // namespace bake
