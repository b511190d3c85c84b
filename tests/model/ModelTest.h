#pragma once

#include <string>
#include <vector>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "support/HarnessTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Booster = BoosterManager::Type;

/// A complete document whose star scores are 100, 200 and 300.
std::string levelDocument(int level, const std::string& layout = "m,m,j,.");

/// The game model over small tables of its own: six levels, two of event 2, three characters, three reward days.
/// A test may change the files, the settings and the saved state before it first asks for `game()`.
class ModelTest : public HarnessTest {
protected:
    ModelTest();

    /// Installs the services and the scrambler's key, so that a test can prepare the saved state.
    void startServices();
    GameManager& game();
    BoosterManager& boosters();

    /// Writes a scrambled file under "EncryptedData/".
    void writeData(const std::string& name, const std::string& text);
    static std::string scrambled(const std::string& text);
    /// Wins the next levels of the current map with these numbers of stars.
    void win(const std::vector<int>& stars);
    void loadCommonSprites();
    /// Whether everything written so far would survive the death of the process.
    bool allIsFlushed() { return memoryStore().committed() == store().entries(); }

    /// One argument of each call of a Java method.
    template <typename Value>
    std::vector<Value> argumentsOf(const std::string& method, size_t index = 0) {
        std::vector<Value> values;
        for (const auto& call : scriptedJava().callsTo(method))
            values.push_back(std::get<Value>(call.arguments[index]));
        return values;
    }

    TemporaryFolder tables;

private:
    bool modelStarted = false;
};
