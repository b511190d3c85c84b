/*
 * Makes and encodes sound by running outside programs one after another and passing files between
 * them in a scratch folder. A tune goes from ABC notation to MIDI, to a raw recording, and then
 * through the same SoX step that also makes synthesised layers. Raw files carry no header, so
 * rawFile() spells out their format on each command line. Scratch names are reused from call to
 * call, so one Studio must not do two things at once.
 */
#include "bake/sound/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

using Words = Studio::Words;

const std::string kRate = std::to_string(Clip::kSampleRate);
/// With -R, noise is the same in every run.
const Words kSox = {"sox", "-R"};
constexpr char kOggQuality[] = "5";

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

Words rawFile(const std::string& path) {
    return {"-t", "f32", "-r", kRate, "-c", std::to_string(Clip::kChannels), path};
}

/// Runs a program to its end with all that it prints going to a file, and returns whether it succeeded.
bool runLogged(Words command, const std::string& logPath) {
    // The program's arguments point into the strings of `command`, which is a copy of the caller's
    // and lives until the program ends. The list must close with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: standard output is opened on the log first, and standard error is then
    // made a copy of it. O_TRUNC clears the log of the run before.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error comes back as the return value and not in errno.
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::system_error(failure, std::generic_category(), "cannot run " + command.front());

    int status = 0;
    // A status of 0 means a normal exit with code 0, so an end by a signal counts as failure too.
    return waitpid(child, &status, 0) == child && status == 0;
}

/// The programs report most faults in a source and then exit as if all were well.
bool holdsComplaint(const std::string& log) {
    // A plain search that heeds case, so one of these words stops the work wherever it stands in
    // the output.
    for (const char* mark : {"WARN", "Warning", "Error", "error"}) {
        if (log.find(mark) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

Studio::Studio() : folder_(std::filesystem::temp_directory_path() / "bake-sound-XXXXXX") {
    // mkdtemp() writes the real name over the X's in folder_ itself, and scratch() builds on that
    // name.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
}

Studio::~Studio() {
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Clip Studio::synthesise(const Words& effects) const {
    // -n stands for no input file. The source has one channel, and SoX spreads it over the two
    // that rawFile() asks of the output.
    return process({"-r", kRate, "-c", "1", "-n"}, effects);
}

Clip Studio::perform(const std::string& tune, const Words& effects) const {
    const std::string score = scratch("tune.abc"), midi = scratch("tune.mid"), take = scratch("take.raw");
    writeFile(score, tune);
    // An earlier tune may have left its file here, and it would be played again if abc2midi wrote
    // none.
    std::filesystem::remove(midi);
    run({"abc2midi", score, "-o", midi});
    // Dry, and deaf to the user's own settings.
    run(Words{"fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0"} +
        Words{"-r", kRate, "-T", "raw", "-O", "float", "-F", take, kSoundfont, midi});
    return process(rawFile(take), effects);
}

std::string Studio::encodeOgg(const Clip& clip) const {
    const std::string master = scratch("master.raw"), ogg = scratch("master.ogg");
    writeFile(master, clip.toRaw());
    run(kSox + rawFile(master) + Words{"-C", kOggQuality, ogg});
    return readFile(ogg);
}

Clip Studio::process(const Words& input, const Words& effects) const {
    const std::string layer = scratch("layer.raw");
    // SoX reads its command line in this order: general options, input, output, effects. The
    // options in rawFile() apply to the path that follows them.
    run(kSox + input + rawFile(layer) + effects);
    return Clip::fromRaw(readFile(layer));
}

void Studio::run(const Words& command) const {
    const bool succeeded = runLogged(command, scratch("log"));
    // The log is read even after a success, since the exit code alone does not settle it.
    const std::string log = readFile(scratch("log"));
    if (!succeeded || holdsComplaint(log)) {
        throw std::runtime_error(command.front() + " objects: " + std::string(trimmed(log)));
    }
}

}  // namespace bake
