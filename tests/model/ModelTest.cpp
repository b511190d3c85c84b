/*
 * Gives each model test a small set of scrambled tables in a temporary folder and starts the game
 * model over them on demand. The constructor writes the default tables, and a test may overwrite
 * them through writeData until its first call of game(), which builds the model. boosters() and
 * win() go through game(), so they start the model too.
 */
#include "model/ModelTest.h"

#include "engine/io/Files.h"
#include "model/Settings.h"
#include "model/storage/SimpleXOR.h"
#include "ui/GraphicsManager.h"

std::string levelDocument(int level, const std::string& layout) {
    return R"({"level": )" + std::to_string(level) + R"(, "gridWidth": 2, "gridHeight": 2, "moves": 12,
        "firstStarScore": 100, "secondStarScore": 200, "thirdStarScore": 300, "flavors": "1,0,2,1,1,0", "peanut": true,
        "goalType1": "ELEMENT_01", "goalAmount1": 5, "goalType2": "", "goalAmount2": 0, "goalType3": "",
        "goalAmount3": 0, "goalType4": "GOOP_NORMAL", "goalAmount4": 9, "layout": ")" +
           layout + R"("})";
}

ModelTest::ModelTest() {
    writeData("levelDetails.csv",
              "header\n"
              "1,Meadow,bear,300;20,,Blue,,,,no,The Meadow\n"
              "2,Meadow,bear,,,Blue,,Hammer,3, Yes,\n"
              "3,Lake,bear,,,Red,,Gem,10,,The Lake\n"
              "4,Lake\n"
              "5,Lake,bear,,,Red,,hammer,1,,\n"
              "6,Lake,bear,,,Red,,,,,\n");
    writeData("levelIconCoordinates.csv", "header\n1,12.5,50,10,2\n2\n3\n4\n5\n6\n");
    for (int level = 1; level <= 6; ++level) writeData(std::to_string(level) + ".json", levelDocument(level));

    writeData("eventLevelDetails_02.csv", "header\n1,Event02\n2a,Event02\n");
    writeData("eventLevelIconCoordinates_02.csv", "header\n1\n2\n");
    writeData("eventLevelLayouts_02_1.json", levelDocument(1, "m,m,m,e,.,.,."));
    writeData("eventLevelLayouts_02_2.json", levelDocument(2, ",,,.,.,.,."));

    writeData("characterDetails.csv",
              "header\n"
              "0,Ann,2,Hammer,24,12,8,4,2,1,2,3,4,5\n"
              "1,Bob,4,Gem,24,12,8,4,2,1,2,3,4,5\n"
              "2,Cy,6,Life,24,12,8,4,2,1,2,3,4,5\n");
    writeData("dailyRewardsData.csv", "header\n1,,1,Life\n2,chest,2,Sword,1,magnet\n3,box,50,gems,2,,5,hammer\n");
}

std::string ModelTest::scrambled(const std::string& text) {
    return scrambling::scramble(text, settings().scramblerKey);
}

void ModelTest::writeData(const std::string& name, const std::string& text) {
    tables.write(GameManager::kEncryptedFolderpath + name, scrambled(text));
}

void ModelTest::startServices() {
    start();
    SimpleXOR::getInstance()->key = settings().scramblerKey;
}

GameManager& ModelTest::game() {
    if (!std::exchange(modelStarted, true)) {
        start();
        // Only the tables come from the fixture; meters and popups go on finding the real art.
        Files ownFiles(tables.path());
        // ownFiles lives only in this block, so the previous files must be back in the services
        // before it ends, or their pointer would dangle.
        Files* assets = std::exchange(services().files, &ownFiles);
        GameManager::getInstance();
        services().files = assets;
    }
    return *GameManager::getInstance();
}

BoosterManager& ModelTest::boosters() {
    // The model has to start first, so that BoosterManager is not reached before the tables are in
    // place.
    game();
    return *BoosterManager::getInstance();
}

void ModelTest::win(const std::vector<int>& stars) {
    // The number of stored scores is read again for each win, so each lands on the next level: on
    // a fresh map {3, 2} gives 300 to level 1 and 200 to level 2. Multiples of 100 work because
    // levelDocument sets the star thresholds at 100, 200 and 300.
    for (int count : stars) game().setScore(count * 100, static_cast<int>(game().getScores(false).size()) + 1);
}

void ModelTest::loadCommonSprites() {
    start();
    GraphicsManager::getInstance()->loadSpritesheet(kCommonSprites);
}
