/*
 * Plans the jobs that turn catalogue entries into sheets, atlases, images, packaged texts and
 * plain copies. Planning only works out a name and a recipe for each job; the painting waits in
 * the function that the job carries. Groups and atlases go through SheetBaker, which expands the
 * drawings, paints and trims the frames, and packs them into pictures with property lists. The
 * table of sheet counts is planned separately, because it depends on what the group jobs produced.
 */
#include "bake/art/ArtJobs.h"

#include "bake/art/Packing.h"
#include "bake/art/Svg.h"
#include "bake/core/DataFiles.h"
#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// The margin, in pixels, on each side of a frame on its sheet.
constexpr int kBorder = 2;
/// The sheets of this group get mipmaps, whose samples reach further.
constexpr std::string_view kMipmappedGroup = "Common Sprites";
constexpr int kMipmappedBorder = 6;
/// A property list and a picture.
constexpr size_t kFilesPerSheet = 2;

// sheetJob names the job with this and sheetCountsJob looks its files up by it, so both have to
// use the same form.
std::string groupJobName(const std::string& group) {
    return "group " + group;
}

// Describes where each frame lies on the sheet and how to restore its trimmed edges. If a picture
// of 100 by 80 keeps only 60 by 40 from the point 10, 5, then width and height are 60 and 40, left
// and top are 10 and 5, and the source size stays 100 by 80.
std::string propertyList(const Sheet& sheet, const Entries& frames, const std::vector<Cutout>& cutouts,
                         const std::string& texture) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    xml += "<key>frames</key>\n<dict>\n";
    for (const auto& [index, x, y] : sheet.placements) {
        // A placement's index counts into the cutouts and the frames alike, so the two lists must
        // have the same order.
        const auto& [picture, kept] = cutouts[index];
        const std::pair<std::string, int> fields[] = {{"x", x},
                                                      {"y", y},
                                                      {"width", kept.width},
                                                      {"height", kept.height},
                                                      {"left", kept.x},
                                                      {"top", kept.y},
                                                      {"sourceWidth", picture.width()},
                                                      {"sourceHeight", picture.height()}};
        xml += "  <key>" + escapeXml(frames[index].name) + "</key>\n  <dict>";
        for (const auto& [key, value] : fields) {
            xml += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        }
        xml += "</dict>\n";
    }
    return xml + "</dict>\n<key>texture</key>\n<string>" + escapeXml(texture) + "</string>\n</dict>\n</plist>\n";
}

/// Bakes the frames of one group or atlas. Results are also cached by the expanded drawings, so that editing a
/// shared macro repaints only the frames that it changes.
class SheetBaker {
public:
    SheetBaker(Project& project, const Entries& frames, std::string name, bool isAtlas)
        : project_(project),
          frames_(frames),
          name_(std::move(name)),
          isAtlas_(isAtlas),
          border_(name_ == kMipmappedGroup ? kMipmappedBorder : kBorder) {}

    // Expands all drawings first, since the recipe is made from them. If the cache knows the
    // recipe, nothing is painted or packed.
    FileSet bake() {
        // Sized beforehand, so that each parallel call writes to its own slot and the vector never
        // grows under them.
        drawings_.resize(frames_.size());
        forEachFrame([&](size_t index) { drawings_[index] = frames_[index].expand(project_.templates); });
        std::string recipe = (isAtlas_ ? "sheet of atlas " : "sheets of group ") + name_;
        for (size_t index = 0; index < frames_.size(); ++index) {
            // Names belong in the recipe because they are written to the property list, so
            // renaming a frame must pack the sheet again.
            recipe += "\n" + frames_[index].name + " " + frameRecipe(index);
        }
        return project_.cache.files(recipe, [&] { return pack(); });
    }

private:
    void forEachFrame(const std::function<void(size_t)>& work) const {
        parallelFor(frames_.size(), [&](size_t index) { frames_[index].blame([&] { work(index); }); });
    }

    // The zoom is included because it changes the pixels. The name is not, so frames with the same
    // drawing and zoom share one cached picture.
    std::string frameRecipe(size_t index) const {
        return "frame " + formatNumber(frames_[index].zoom()) + " " + digestOf(drawings_[index]);
    }

    // Gets the frame as a PNG from the cache, rendering it only if it is not there, and trims it.
    // Quick compression will do, since these bytes are decoded again here and the finished sheet
    // is compressed anew.
    Cutout paint(size_t index) const {
        Cutout cutout(Picture::fromPng(project_.cache.bytes(frameRecipe(index), [&] {
            return Svg(drawings_[index], frames_[index].zoom()).render().toPng(Picture::Compression::Quick);
        })));
        // The trimmed size counts, with a border on both sides: a side of 300 with a border of 2
        // needs 304.
        if (std::max(cutout.kept.width, cutout.kept.height) + 2 * border_ > kLargestSheetSide) {
            throw std::runtime_error("the frame is too large for a sheet");
        }
        return cutout;
    }

    FileSet pack() const {
        std::vector<Cutout> cutouts(frames_.size());
        forEachFrame([&](size_t index) { cutouts[index] = paint(index); });
        const std::vector<Sheet> sheets =
            packSheets(cutouts, border_, name_ == kMipmappedGroup ? SheetHeight::PowerOfTwo : SheetHeight::Trimmed);
        // An atlas has no number in its file names, so a second sheet would have nowhere to go.
        if (isAtlas_ && sheets.size() > 1) throw SourceError(frames_.front().place, name_ + " overflows its one sheet");

        FileSet files;
        for (size_t number = 0; number < sheets.size(); ++number) {
            // A group called Gems gives HD/Gems#0.png and HD/Gems#0.plist, then #1 and so on. An
            // atlas gives its bare name with .png and .atlas.
            const std::string stem = isAtlas_ ? name_ : "HD/" + name_ + "#" + std::to_string(number);
            files[stem + ".png"] = sheets[number].picture.toPng();
            files[stem + (isAtlas_ ? ".atlas" : ".plist")] =
                propertyList(sheets[number], frames_, cutouts, fileNameOf(stem + ".png"));
        }
        return files;
    }

    Project& project_;
    // Borrowed from the catalogue, and read by index from several threads while baking, so it must
    // not change meanwhile.
    const Entries& frames_;
    std::string name_;
    bool isAtlas_;
    int border_;
    std::vector<std::string> drawings_;
};

// The ending of the name picks the format, and any other ending is refused before the drawing is
// expanded.
std::string bakeImage(Project& project, const Entry& image) {
    const bool isJpeg = image.name.ends_with(".jpg") || image.name.ends_with(".jpeg");
    if (!isJpeg && !image.name.ends_with(".png")) throw std::runtime_error("an image ends in .png or .jpg");
    const std::string drawing = image.expand(project.templates);
    // The format is part of the key, because the same drawing at the same zoom gives different
    // bytes as JPEG and as PNG.
    return project.cache.bytes((isJpeg ? "jpeg " : "png ") + formatNumber(image.zoom()) + drawing, [&] {
        const Picture picture = Svg(drawing, image.zoom()).render();
        return isJpeg ? picture.toJpeg() : picture.toPng();
    });
}

std::string bakeText(Project& project, const Entry& text) {
    return packagedText(text.name, text.expand(project.templates));
}

// The recipe holds the digests of the source files, so an edit to a shared file calls for the job
// again. SheetBaker then compares the expanded drawings and reuses what has stayed the same.
Job sheetJob(Project& project, const std::string& name, const Entries& frames, bool isAtlas) {
    std::string recipe = "sheets ";
    for (const Entry& frame : frames) recipe += frame.recipe(project.templates);
    return {isAtlas ? "atlas " + name : groupJobName(name), recipe,
            [&project, &frames, name, isAtlas] { return SheetBaker(project, frames, name, isAtlas).bake(); }};
}

// The job refers to the entry and does not copy it. bakeFile makes the bytes of the one file,
// which is stored under the entry's name.
Job fileJob(Project& project, const Entry& entry, std::string (*bakeFile)(Project&, const Entry&)) {
    return {entry.name, entry.recipe(project.templates), [&project, &entry, bakeFile] {
                return FileSet{{entry.name, entry.blame([&] { return bakeFile(project, entry); })}};
            }};
}

Job textJob(Project& project, const Entry& text) {
    Job job = fileJob(project, text, bakeText);
    // The packaging shapes the bytes as well, so a change in it must bake the texts again even
    // when their sources are the same.
    job.recipe += packagingRecipe();
    return job;
}

// The recipe is the digest of the content, so the file is read once for planning and again if the
// job runs. The unused project lets add call this like the other plans.
Job copyJob(Project&, const Entry& copy) {
    return {copy.name, digestOf(readFile(copy.file)), [&copy] { return FileSet{{copy.name, readFile(copy.file)}}; }};
}

}  // namespace

std::vector<Job> artJobs(Project& project, const Catalogue& catalogue) {
    std::vector<Job> jobs;
    const auto add = [&](auto plan, const auto&... what) {
        // Each plan is attempted alone, because making a recipe already reads files. A missing
        // source costs only its own job.
        project.problems.attempt([&] { jobs.push_back(plan(project, what...)); });
    };
    for (const auto& [name, frames] : catalogue.groups) add(sheetJob, name, frames, false);
    for (const auto& [name, frames] : catalogue.atlases) add(sheetJob, name, frames, true);
    for (const Entry& image : catalogue.images) add(fileJob, image, &bakeImage);
    for (const Entry& text : catalogue.texts) add(textJob, text);
    for (const Entry& copy : catalogue.copies) add(copyJob, copy);
    return jobs;
}

// The table is finished here, not when the job runs, so the group jobs must have been carried out
// before the call. As the table is its own recipe, the job changes only when a group or a count
// does.
Job sheetCountsJob(const Catalogue& catalogue, const AssetFolder& assets) {
    // Static, because the job's function uses it without capturing it, after this call has
    // returned.
    static const std::string kPath = "spritesheetCounts.csv";
    std::string table;
    for (const auto& [group, frames] : catalogue.groups) {
        // With two files to a sheet, a group that made 6 files gets the number 3.
        table += group + "," + std::to_string(assets.filesOf(groupJobName(group)).size() / kFilesPerSheet) + "\n";
    }
    return {kPath, table, [table] { return FileSet{{kPath, table}}; }};
}

}  // namespace bake
