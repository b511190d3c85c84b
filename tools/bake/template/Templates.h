#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bake/template/Scope.h"

namespace bake {

/// A parsed source file.
struct Template {
    std::string path;
    Block statements;
    /// The files that it imports, by the paths that it gives for them.
    std::map<std::string, const Template*> imports;
    /// Changes whenever this file does, or any that it imports however indirectly.
    std::string digest;

    /// Its macros and variables. The file runs once, for the first who asks.
    const Scope& exports() const;

private:
    mutable std::mutex mutex_;
    mutable std::unique_ptr<Scope> exports_;
};

/// One line of an expanded template, with the line of the source that it came from.
struct ExpandedLine {
    std::string text;
    int line;
};

/// The text of a whole file, which gets `variables`.
std::string expand(const Template& source, const Record& variables = {});

std::vector<ExpandedLine> expandLines(const Template& source);

/// The text of one macro of a file, which gets those of `arguments` that it declares.
std::string expandMacro(const Template& source, const std::string& macroName, const Record& arguments);

/// Reads and parses each template once, for any number of threads.
class Templates {
public:
    /// An import that is not beside the importing file is looked for in `libraryFolder`.
    explicit Templates(std::string libraryFolder) : libraryFolder_(std::move(libraryFolder)) {}

    const Template& load(const std::string& path);

private:
    std::unique_ptr<Template> parse(const std::string& path);
    void loadImports(Template& source, const Block& block);

    std::string libraryFolder_;
    std::recursive_mutex mutex_;
    /// Null while a file is being parsed.
    std::map<std::string, std::unique_ptr<Template>> loaded_;
};

}  // namespace bake
