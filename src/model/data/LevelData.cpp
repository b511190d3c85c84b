/*
 * Converts between a level's JSON document and `LevelData`. Two tables pair member names with
 * fields, and both the reader and the writer walk them, so the two directions stay in step.
 * Reading stops at the first problem and returns its description in place of a level. The last
 * check compares the layout with the grid, once all the fields are filled.
 */
#include "model/data/LevelData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "model/utilities/StringUtilities.h"

namespace {

// A new row is written out and also becomes mandatory on reading, so documents without that member
// are then refused.
constexpr std::pair<const char*, int LevelData::*> kNumbers[] = {
    {"level", &LevelData::level},
    {"gridWidth", &LevelData::gridWidth},
    {"gridHeight", &LevelData::gridHeight},
    {"moves", &LevelData::moves},
    {"firstStarScore", &LevelData::firstStarScore},
    {"secondStarScore", &LevelData::secondStarScore},
    {"thirdStarScore", &LevelData::thirdStarScore},
    {"goalAmount1", &LevelData::goalAmount1},
    {"goalAmount2", &LevelData::goalAmount2},
    {"goalAmount3", &LevelData::goalAmount3},
    {"goalAmount4", &LevelData::goalAmount4},
};

constexpr std::pair<const char*, std::string LevelData::*> kTexts[] = {
    {"flavors", &LevelData::flavors},     {"goalType1", &LevelData::goalType1}, {"goalType2", &LevelData::goalType2},
    {"goalType3", &LevelData::goalType3}, {"goalType4", &LevelData::goalType4}, {"layout", &LevelData::layout},
};

ParsedLevel refusal(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// For a grid of 9 by 9 with 3 leading items, the layout must split into 84 items.
ParsedLevel withFittingLayout(LevelData level, int leadingItems) {
    const long cells = std::ssize(StringUtilities::split(level.layout, ",")) - leadingItems;
    // Both sides are tested by themselves because two negative ones would give a positive product.
    // The cast comes before the multiplication so that it is done in `long`.
    if (level.gridWidth > 0 && level.gridHeight > 0 && cells == static_cast<long>(level.gridWidth) * level.gridHeight) {
        return {std::move(level), ""};
    }
    return refusal("its layout has " + std::to_string(cells) + " cells for a grid of " +
                   std::to_string(level.gridWidth) + " by " + std::to_string(level.gridHeight));
}

}  // namespace

std::array<LevelData::Goal, 4> LevelData::goals() const {
    return {{{goalType1, goalAmount1}, {goalType2, goalAmount2}, {goalType3, goalAmount3}, {goalType4, goalAmount4}}};
}

ParsedLevel parseLevelDocument(const std::string& json, int leadingItems) {
    rapidjson::Document document;
    // The iterative parser keeps its state off the call stack, so deep nesting does not use that
    // up.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    // The member lookups below require an object, so an array or a bare value has to be turned
    // away here.
    if (document.HasParseError() || !document.IsObject()) return refusal("it is not a readable JSON object");

    LevelData level;
    for (const auto& [name, field] : kNumbers) {
        // A number written as 12.0 or one too large for an int is refused as well.
        if (!document.HasMember(name) || !document[name].IsInt()) {
            return refusal(std::string("it lacks the whole number ") + name);
        }
        level.*field = document[name].GetInt();
    }
    for (const auto& [name, field] : kTexts) {
        if (!document.HasMember(name) || !document[name].IsString()) {
            return refusal(std::string("it lacks the text ") + name);
        }
        level.*field = document[name].GetString();
    }
    // The member must be there, but its type is not checked: anything other than `true` counts as
    // false.
    if (!document.HasMember("peanut")) return refusal("it lacks the member peanut");
    level.peanut = document["peanut"].IsTrue();
    return withFittingLayout(std::move(level), leadingItems);
}

std::string writeLevelDocument(const LevelData& level) {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    // `&&` writes the value only if its key was written.
    for (const auto& [name, field] : kNumbers) writer.Key(name) && writer.Int(level.*field);
    for (const auto& [name, field] : kTexts) writer.Key(name) && writer.String((level.*field).c_str());
    writer.Key("peanut") && writer.Bool(level.peanut);
    writer.EndObject();
    return json.GetString();
}
