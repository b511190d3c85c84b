/*
 * Finds the matches on a resting board and carries out their effects. Swapped specials fire first;
 * then the grid is searched row by row from the bottom, and each match is given its special before
 * its pieces are marked as matched. Neighbours are set off only after the whole search, when the
 * Scan holds every blocker hit by a match. The same Scan gathers which sounds to play.
 */
#include "play/board/GridLayer.h"
#include "play/board/rules/MatchShapes.h"
#include "ui/sound/SoundManager.h"

void GridLayer::scanGrid() {
    if (anyGemInMotion()) return;
    fireSwappedSpecials();

    Scan scan;
    view();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Match match = findMatchAt(boardView, column, row);
            if (match.shape == Match::Shape::None) continue;
            awardSpecial(match, scan);
            // A match can have a shape but no cells; it may still add to the sounds, but there is
            // nothing to commit.
            if (match.cells.empty()) continue;

            // A match takes its own pieces out of the search, and may free others from ice or grass.
            commitMatch(match.cells, scan);
            view();
        }
    }

    for (const Cells& group : matchGroups) {
        setPlayerHasPlayedTheLevel(true);
        ++matchGroupsThisMove;
        for (int cell : group) {
            for (int neighbour : shape().neighbours(cell)) {
                activateTriggerGem(neighbour, scan.blockersHit.contains(neighbour), gems[cell]);
            }
        }
    }
    playMatchSounds(scan);
}

/// Two swapped specials combine, and a rainbow goes off in the colour that it was swapped with.
void GridLayer::fireSwappedSpecials() {
    const auto isMatchable = [this](const Gem* gem) {
        const int cell = findGemIndex(gem);
        return cell != kNoCell && gemIsMatchable(cell);
    };
    if (!swapA || !swapB || swapA == swapB || !isMatchable(swapA) || !isMatchable(swapB)) return;
    // Past this point at most one of the two is a special.
    if (swapA->isBomb() && swapB->isBomb()) return activateComboBomb(swapA, swapB);

    const auto [rainbow, other] = swapA->is(Gem::Type::Rainbow) ? std::pair{swapA, swapB} : std::pair{swapB, swapA};
    if (!rainbow->is(Gem::Type::Rainbow)) return;
    rainbow->setMatched();
    rainbow->setFlavor(other->flavor, false);
    rainbow->setName(other->is(Gem::Type::Peanut) ? kPeanutRainbowName : "");
}

// A crossing earns a square bomb, five a rainbow and other long matches a stripe. Once a scan has
// made a bomb, its later matches earn no stripes. The type is only pending here; the piece keeps
// its own for now.
void GridLayer::awardSpecial(const Match& match, Scan& scan) {
    using enum Match::Shape;
    scan.three |= match.shape == Three || match.shape == CrossedColumn;
    if (match.cells.empty() || gems[match.cells.front()]->is(Gem::Type::Peanut)) return;

    if (match.crossing != kNoCell) {
        gems[match.crossing]->pendingType = Gem::Type::SquareBomb;
        scan.bomb = true;
    } else if (match.shape == Five) {
        placeForSpecial(match.cells)->pendingType = Gem::Type::Rainbow;
        scan.rainbow = true;
    } else if (match.shape != Three && !scan.bomb) {
        placeForSpecial(match.cells)->pendingType =
            match.shape == FourInARow ? Gem::Type::VerticalStripe : Gem::Type::HorizontalStripe;
        scan.stripe = true;
    }
}

/// The piece that made the match: the swapped one, or else one that has just landed.
Gem* GridLayer::placeForSpecial(const Cells& group) const {
    // In a group of 10, 11, 12 and 13 a swapped piece in 12 is chosen; with none swapped or
    // landed, it is 10.
    auto place = std::ranges::find_if(group, [this](int cell) { return isInSwap(gems[cell]); });
    if (place == group.end()) place = std::ranges::find_if(group, [this](int cell) { return gems[cell]->landed; });
    return gems[place == group.end() ? group.front() : *place];
}

void GridLayer::commitMatch(const Cells& group, Scan& scan) {
    matchGroups.push_back(group);
    for (int cell : group) {
        // One scan takes at most one layer off each neighbour.
        for (int neighbour : shape().neighbours(cell)) {
            // The lookup has to come first, since decreaseGridBlocker takes the layer off as it
            // answers.
            if (scan.blockersHit.contains(neighbour) || !decreaseGridBlocker(neighbour)) continue;
            scan.blockersHit.insert(neighbour);
            delegate->checkForLevelCompletion();
        }
        gems[cell]->setMatched();
        gems[cell]->removeAllBlockers();
        clearJelly(cell);
    }
}

// Each sound plays once per scan, however many matches ask for it.
void GridLayer::playMatchSounds(const Scan& scan) {
    if (scan.three) SoundManager::playEffect(numberedName("Audio/match_squish_var", 1 + rng().below(2)));
    if (scan.stripe) run(sequence(delay(0.43f), playSound("Audio/stripe_created")));
    if (scan.bomb) run(sequence(delay(0.43f), playSound("Audio/bomb_created")));
    if (scan.rainbow) run(sequence(delay(0.41f), playSound("Audio/rainbow_created")));
}
