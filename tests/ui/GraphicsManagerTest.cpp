/*
 * Checks how GraphicsManager counts the holders of a sprite sheet group, what preloading keeps,
 * and how a shader is shared. The tests load and unload through the singleton and then read the
 * frame and texture caches to see what stayed. A load is meant to be paired with an unload,
 * because the frames leave only with the last holder.
 */
#include "ui/GraphicsManager.h"

#include "support/HarnessTest.h"

namespace {

using GraphicsManagerTest = SceneTest;

TEST_F(GraphicsManagerTest, AGroupStaysLoadedWhileAnybodyHoldsIt) {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    const auto isLoaded = [] { return frameCache().contains("loading_text"); };
    EXPECT_TRUE(graphics->getSpritesheetFrameNames(kLoadingSprites).empty());
    {
        // Holds the group until the closing brace. The load and unload inside the block take the
        // count from one to two and back to one, so the frames must stay.
        const SpritesheetGroups screen{kLoadingSprites, "No Such Sprites"};
        graphics->loadSpritesheet(kLoadingSprites);
        graphics->unloadSpritesheet(kLoadingSprites);
        EXPECT_TRUE(isLoaded());
    }
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(textureCache().count(), 0u);
    EXPECT_THAT(graphics->getSpritesheetFrameNames(kLoadingSprites), testing::Contains("loading_text"));

    // One unload too many must not be held against the next load.
    graphics->unloadSpritesheet(kLoadingSprites);
    graphics->loadSpritesheet(kLoadingSprites);
    EXPECT_TRUE(isLoaded());
    graphics->unloadSpritesheet(kLoadingSprites);
    EXPECT_FALSE(isLoaded());
}

TEST_F(GraphicsManagerTest, APreloadedGroupLosesItsFramesButIsNotDecodedAgain) {
    const std::string image = std::string(kLoadingSprites) + "#0.png";
    GraphicsManager* graphics = GraphicsManager::getInstance();
    graphics->preloadSpritesheet(kLoadingSprites);
    step();
    const Texture* preloaded = textureCache().find(image);
    ASSERT_TRUE(preloaded);

    graphics->loadSpritesheet(kLoadingSprites);
    graphics->unloadSpritesheet(kLoadingSprites);
    // Would drop the image if nothing but the frames had held it. The same pointer afterwards
    // shows it was kept, not decoded again.
    textureCache().removeUnused();
    EXPECT_FALSE(frameCache().contains("loading_text"));
    EXPECT_EQ(textureCache().find(image), preloaded);
}

TEST_F(GraphicsManagerTest, AShaderIsBuiltOnceAndRebuiltInPlaceForANewContext) {
    Shader* shader = GraphicsManager::getInstance()->getCustomGLProgram(GraphicsManager::kGemShader);
    const ProgramId before = shader->program();
    director().dispatchEvent(kEventRendererRecreated);
    // Callers may keep the pointer over a context change, as only the program id differs.
    EXPECT_EQ(GraphicsManager::getInstance()->getCustomGLProgram(GraphicsManager::kGemShader), shader);
    EXPECT_NE(shader->program(), before);
}

}  // namespace
