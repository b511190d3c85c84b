/*
 * Loads template files with everything they import, and runs them to text. Templates::load owns
 * the parsed files; parse reads one, follows its imports back through load, and then computes its
 * digest. Imports are plain pointers into that store, so a Template is usable as long as its
 * Templates object lives. The expand functions run the interpreter on a new scope each time, while
 * exports keeps the scope of one run.
 */
#include "bake/template/Templates.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/template/Interpreter.h"

namespace bake {

const Scope& Template::exports() const {
    // Held while the file runs, so a second thread waits for the result. If the run throws,
    // exports_ stays null and the next call tries again.
    const std::lock_guard lock(mutex_);
    if (!exports_) {
        // Ids that this file makes while it is imported must differ from those of every file that imports it.
        constexpr size_t kIdDigits = 6;
        auto scope = std::make_unique<Scope>(Scope{.source = this});
        Interpreter("id" + digest.substr(0, kIdDigits) + "_").runFile(*scope);
        exports_ = std::move(scope);
    }
    return *exports_;
}

std::string expand(const Template& source, const Record& variables) {
    Scope scope{.source = &source};
    for (const auto& [name, value] : variables) scope.set(intern(name), value);
    return Interpreter().runFile(scope);
}

std::vector<ExpandedLine> expandLines(const Template& source) {
    Scope scope{.source = &source};
    std::vector<int> sourceLines;
    std::vector<ExpandedLine> lines;
    for (std::string& text : split(Interpreter().runFile(scope, &sourceLines), '\n')) {
        // lines.size() is still the index of the line being added; `at` throws if there are fewer
        // line numbers than lines.
        lines.push_back({std::move(text), sourceLines.at(lines.size())});
    }
    return lines;
}

std::string expandMacro(const Template& source, const std::string& macroName, const Record& arguments) {
    const Value* macro = source.exports().find(intern(macroName));
    if (!macro || !macro->isMacro()) throw SourceError(source.path, "there is no macro \"" + macroName + "\"");
    Scope scope{.calledFrom = &source.exports()};
    for (const Parameter& parameter : macro->macro().definition->parameters) {
        if (const Value* value = findField(arguments, *parameter.name)) scope.set(parameter.name, *value);
    }
    return Interpreter().runMacro(macro->macro(), scope).toString();
}

const Template& Templates::load(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // A null entry marks a file in progress: if a imports b and b imports a, the second load of a
    // finds the null and fails. Other threads wait at the lock, which is recursive because imports
    // call load again on the same thread.
    const auto [entry, isNew] = loaded_.try_emplace(path);
    if (!isNew && !entry->second) throw SourceError(path, "the file imports itself");
    try {
        if (isNew) entry->second = parse(path);
    } catch (...) {
        // A null left behind would make a later load report that the file imports itself.
        loaded_.erase(entry);
        throw;
    }
    return *entry->second;
}

std::unique_ptr<Template> Templates::parse(const std::string& path) {
    const std::string text = readFile(path);
    auto source = std::make_unique<Template>();
    source->path = path;
    source->statements = parseTemplate(text, path);
    // Must come before the digest, which takes in the digests of the imports.
    loadImports(*source, source->statements);
    std::string everything = text;
    for (const auto& [name, imported] : source->imports) everything += imported->digest;
    source->digest = digestOf(everything);
    return source;
}

void Templates::loadImports(Template& source, const Block& block) {
    for (const Statement& statement : block) {
        // An import inside a branch or a macro is loaded too, even if its block does not run.
        loadImports(source, statement.body);
        loadImports(source, statement.otherwise);
        if (statement.kind != Statement::Kind::Import) continue;
        std::string path = pathBeside(source.path, statement.text);
        if (!fileExists(path)) path = pathBeside(libraryFolder_ + "/", statement.text);
        if (!fileExists(path)) {
            throw SourceError(placeOf(source.path, statement.line), "cannot find \"" + statement.text + "\"");
        }
        source.imports[statement.text] = &load(path);
    }
}

}  // namespace bake
