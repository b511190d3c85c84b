/*
 * Sprite sheets are counted per group: the first reference loads them, the last drops them, and
 * their names come from a CSV table read in init. SpritesheetGroups ties that count to an object's
 * lifetime by giving back in its destructor what it loaded. Preloaded textures are held apart from
 * the count and so survive an unload. Shader programs are cached by base name, and the remembered
 * names let them be rebuilt once the renderer has been recreated.
 */
#include "ui/GraphicsManager.h"

#include <algorithm>

#include "engine/io/PropertyList.h"
#include "model/utilities/StringUtilities.h"

GraphicsManager* GraphicsManager::getInstance() {
    // The RefPtr is allocated and never deleted, so the manager is not destroyed among the static
    // objects at exit, and the listener's captured pointer stays valid.
    static const auto* const instance = new RefPtr(makeAndInit<GraphicsManager>());
    return *instance;
}

bool GraphicsManager::init() {
    loadSpritesheetNames();
    director().addEventListener(kEventRendererRecreated, -1, [this] { reloadCustomGLPrograms(); });
    return true;
}

void GraphicsManager::loadSpritesheetNames() {
    sheetCounts_ = StringUtilities::loadCSVFile(kSpritesheetCountFilename, ",", false, false);
}

void GraphicsManager::loadSpritesheet(const std::string& group, bool mipmaps) {
    // The count rises on every call, but just the step from 0 to 1 loads anything. A group that is
    // already held therefore ignores `mipmaps`.
    if (recordOf(group).refCount++ > 0) return;
    for (const std::string& sheet : getSpritesheetFilenames(group)) {
        frameCache().addSheet(sheet + ".plist");
        Texture* texture = textureCache().find(sheet + ".png");
        if (texture && mipmaps) texture->generateMipmaps();
    }
}

void GraphicsManager::unloadSpritesheet(const std::string& group) {
    const auto record = std::ranges::find(groups_, group, &LoadedSpritesheetData::name);
    // Unknown groups and spent counts are ignored, which keeps the count from going below zero.
    if (record == groups_.end() || record->refCount == 0) return;
    if (--record->refCount > 0) return;
    for (const std::string& sheet : getSpritesheetFilenames(group)) {
        frameCache().removeSheet(sheet + ".plist");
        const Texture* texture = textureCache().find(sheet + ".png");
        if (!isPreloaded(texture)) textureCache().remove(texture);
    }
}

/// The group's record, which is made when it is first asked for.
GraphicsManager::LoadedSpritesheetData& GraphicsManager::recordOf(const std::string& group) {
    const auto known = std::ranges::find(groups_, group, &LoadedSpritesheetData::name);
    if (known != groups_.end()) return *known;

    LoadedSpritesheetData record{.name = group};
    for (const std::string& sheet : getSpritesheetFilenames(group)) {
        std::ranges::move(getPlistFrameNames(sheet + ".plist"), std::back_inserter(record.frameNames));
    }
    // Growing the vector can move the records, so a returned reference holds only until the next
    // new group. Records are not erased on unload, which keeps their frame names available.
    return groups_.emplace_back(std::move(record));
}

std::vector<std::string> GraphicsManager::getSpritesheetFilenames(const std::string& group) const {
    const auto row = std::ranges::find_if(sheetCounts_,
                                          [&](const auto& columns) { return !columns.empty() && columns[0] == group; });
    // The first column names the group and the last gives its sheet count: a count of 2 for "Menu
    // Sprites" yields "Menu Sprites#0" and "Menu Sprites#1". An unlisted group yields no sheets.
    const int count = row != sheetCounts_.end() ? StringUtilities::stringToInt(row->back()) : 0;
    std::vector<std::string> sheets;
    sheets.reserve(std::max(count, 0));
    for (int number = 0; number < count; ++number) sheets.push_back(group + "#" + std::to_string(number));
    return sheets;
}

std::vector<std::string> GraphicsManager::getSpritesheetFrameNames(const std::string& group) const {
    const auto record = std::ranges::find(groups_, group, &LoadedSpritesheetData::name);
    return record != groups_.end() ? record->frameNames : std::vector<std::string>{};
}

std::vector<std::string> GraphicsManager::getPlistFrameNames(const std::string& plistFile) {
    const PropertyList sheet = PropertyList::load(plistFile);
    std::vector<std::string> names;
    for (const PropertyList& frame : sheet["frames"].entries()) names.push_back(frame.key());
    return names;
}

void GraphicsManager::preloadTexture(const std::string& file, bool mipmaps) {
    textureCache().loadAsync(file, [this, mipmaps](Texture* texture) {
        // Two requests for one file may both finish; the second finds the texture already held and
        // adds no further reference.
        if (!texture || isPreloaded(texture)) return;
        preloadedTextures_.emplace_back(texture);
        if (mipmaps) texture->generateMipmaps();
    });
}

void GraphicsManager::preloadSpritesheet(const std::string& group) {
    for (const std::string& sheet : getSpritesheetFilenames(group)) preloadTexture(sheet + ".png", false);
}

bool GraphicsManager::isPreloaded(const Texture* texture) const {
    return std::ranges::count(preloadedTextures_, texture, &RefPtr<Texture>::get) > 0;
}

Shader* GraphicsManager::getCustomGLProgram(const std::string& baseName) {
    if (Shader* cached = shaderCache().find(baseName)) return cached;
    Shader* shader = Shader::create(baseName + ".vert", baseName + ".frag");
    shaderCache().add(baseName, shader);
    customPrograms_.insert(baseName);
    return shader;
}

void GraphicsManager::reloadCustomGLPrograms() {
    for (const std::string& baseName : customPrograms_) {
        // Building into the existing object keeps the pointers that nodes hold to it valid. A name
        // that has left the cache is skipped.
        if (Shader* shader = shaderCache().find(baseName)) shader->build(baseName + ".vert", baseName + ".frag");
    }
}

SpritesheetGroups::SpritesheetGroups(std::initializer_list<std::string> groups) {
    for (const std::string& group : groups) load(group);
}

SpritesheetGroups::~SpritesheetGroups() {
    // A group loaded twice is listed twice, so each reference is given back.
    for (const std::string& group : groups_) GraphicsManager::getInstance()->unloadSpritesheet(group);
}

void SpritesheetGroups::load(const std::string& group) {
    GraphicsManager::getInstance()->loadSpritesheet(group, group == kCommonSprites);
    groups_.push_back(group);
}

void setShaderColor(ShadedNode* node, const std::string& shader, Color3 color) {
    node->setShader(GraphicsManager::getInstance()->getCustomGLProgram(shader));
    node->setColor(color);
}

void tintHue(ShadedNode* node, Color3 tint) {
    if (tint != kBlack) setShaderColor(node, GraphicsManager::kHueFromVertexShader, tint);
}
