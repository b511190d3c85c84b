#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// Keeps the game's art in video memory. It loads and releases groups of sprite sheets by reference count,
/// preloads single textures, and builds the custom shader programs.
class GraphicsManager : public Ref {
public:
    static constexpr char kSpritesheetCountFilename[] = "spritesheetCounts.csv";
    static constexpr char kHueFromVertexShader[] = "Shaders/hueFromVertex";
    static constexpr char kColorFromVertexShader[] = "Shaders/colorFromVertex";
    static constexpr char kGemShader[] = "Shaders/gem";
    static constexpr char kColorFromVertexSpineShader[] = "Shaders/colorFromVertexSpine";

    static GraphicsManager* getInstance();
    bool init();

    /// Takes one reference on a group. Screens hold theirs through a SpritesheetGroups member.
    void loadSpritesheet(const std::string& group, bool mipmaps = false);
    /// Gives one reference back; the last one removes the group's frames, and its textures unless preloaded.
    void unloadSpritesheet(const std::string& group);

    /// The group's sheets in order, without a file ending.
    std::vector<std::string> getSpritesheetFilenames(const std::string& group) const;
    /// Every frame of a group that is or once was loaded.
    std::vector<std::string> getSpritesheetFrameNames(const std::string& group) const;
    static std::vector<std::string> getPlistFrameNames(const std::string& plistFile);

    /// Loads an image in the background and keeps it for the life of the process.
    void preloadTexture(const std::string& file, bool mipmaps);
    /// The same for the images of a group. Its frames still come and go with its references.
    void preloadSpritesheet(const std::string& group);

    /// The program made from `baseName` with ".vert" and ".frag", built on first use.
    Shader* getCustomGLProgram(const std::string& baseName);
    /// Rebuilds every custom program in place, after the rendering context was lost.
    void reloadCustomGLPrograms();

private:
    struct LoadedSpritesheetData {
        std::string name;
        int refCount = 0;
        std::vector<std::string> frameNames;
    };

    void loadSpritesheetNames();
    LoadedSpritesheetData& recordOf(const std::string& group);
    bool isPreloaded(const Texture* texture) const;

    std::vector<std::vector<std::string>> sheetCounts_;
    std::vector<LoadedSpritesheetData> groups_;
    std::set<std::string> customPrograms_;
    std::vector<RefPtr<Texture>> preloadedTextures_;
};

/// Holds sprite-sheet groups for as long as it lives, which keeps a screen's loads and unloads paired:
///
///     SpritesheetGroups sheets_{"Menu Sprites", kCommonSprites, kPopupSprites};
class SpritesheetGroups {
public:
    SpritesheetGroups() = default;
    SpritesheetGroups(std::initializer_list<std::string> groups);
    SpritesheetGroups(const SpritesheetGroups&) = delete;
    SpritesheetGroups& operator=(const SpritesheetGroups&) = delete;
    ~SpritesheetGroups();

    /// Holds one more. The common sprites, which are shown at many sizes, get mipmaps.
    void load(const std::string& group);

private:
    std::vector<std::string> groups_;
};

inline constexpr char kCommonSprites[] = "Common Sprites";
inline constexpr char kPopupSprites[] = "Popup Sprites";
inline constexpr char kLoadingSprites[] = "Loading Sprites";

/// Draws a node through one of the custom shaders, which reads `color` in its own way.
void setShaderColor(ShadedNode* node, const std::string& shader, Color3 color);
/// Repaints a node in the hue of `tint` and keeps its shading. Black leaves it as it is.
void tintHue(ShadedNode* node, Color3 tint);
