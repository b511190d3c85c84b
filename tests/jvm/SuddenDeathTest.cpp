// The real process, killed at random moments while it saves.

#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/backends/desktop/SqliteStore.h"
#include "jvm/Program.h"
#include "model/Settings.h"
#include "model/storage/DefaultsKeys.h"
#include "model/storage/SimpleXOR.h"
#include "model/storage/SimpleXORUserDefaults.h"
#include "platform/PurchaseManager.h"

namespace {

using testing::AnyOf;

constexpr int kDeaths = 6;
constexpr int kStartingGems = 25;
constexpr char kWithoutDevices[] = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
constexpr char kDelivered[] = "consumeProduct(";

int timesIn(const std::string& text, const std::string& part) {
    int times = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++times;
    return times;
}

struct Survivor {
    int price = 0;
    int gems = 0;
    int saves = 0;
};

/// Reads a copy, which leaves it to the next launch to recover the files themselves.
Survivor readSave(const std::string& dataFolder) {
    const TemporaryFolder copy;
    std::filesystem::copy(dataFolder, copy.path(), std::filesystem::copy_options::recursive);
    std::string error;
    const auto save = engine::SqliteStore::open(copy.path(), error);
    if (!save) throw std::runtime_error(error);

    SimpleXOR::getInstance()->key = settings().scramblerKey;
    const auto number = [&](const char* key) {
        SimpleXOR::SimpleXORError problem;
        return SimpleXOR::getInstance()->decodeInt(save->getString(SimpleXORUserDefaults::storedName(key)), problem,
                                                   true);
    };
    return {save->getInteger(PurchaseManager::pricesPrefix + std::string("counter")),
            number(DefaultsKeys::kDefaultsKeyWallet), number(DefaultsKeys::kDefaultsKeyLastSavedCount)};
}

TEST(SuddenDeath, TheGameRestartsWithAStateThatSomeFlushCompleted) {
    // The sandbox keeps its cloud saves beside the data directory.
    const TemporaryFolder home;
    const std::string data = home.path() + "/data";
    std::minstd_rand random(std::random_device{}());
    int packs = 0;
    for (int death = 1; death <= kDeaths; ++death) {
        Program game(std::string(kWithoutDevices) +
                     "'" JAVA "' -cp '" CLASS_PATH "' com.quillfen.zazirivur.Spendthrift '" BIN_FOLDER "' " + data);
        ASSERT_TRUE(game.prints(kDelivered)) << game.errors();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 400'000));
        game.kill();

        // Whatever was reported as saved is there, and at most the one flush that had no time to be reported.
        const Survivor save = readSave(data);
        const int prices = timesIn(game.output(), "saved ");
        packs += timesIn(game.output(), kDelivered);
        EXPECT_THAT(save.price, AnyOf(prices, prices + 1));
        EXPECT_THAT(save.saves, AnyOf(packs, packs + 1));
        // The gems and the count of saves are written by one flush.
        EXPECT_EQ(save.gems, kStartingGems + save.saves * PurchaseManager::gemProducts.front().amount);
        EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("damaged")));
        packs = save.saves;
    }

    Program restarted(std::string(kWithoutDevices) + "'" BIN_FOLDER "/ruder-flom' --sandbox --link map --data-dir " +
                      data);
    EXPECT_TRUE(restarted.prints("logScreen(Map)")) << restarted.errors();
    EXPECT_THAT(restarted.output(), testing::Not(testing::HasSubstr("logFirstAppVersion")));
}

}  // namespace
