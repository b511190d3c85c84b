/*
 * Shows a level's leaderboard as it stood with the player's old score and then lets the player's
 * row climb to the rank of the new one. rankEntries finds the start and target indices, addList
 * builds the rows from them, and a second later animateRankingUp queues the swaps, each with its
 * own delay. The rows vector keeps its first order throughout, so an index into it means a row's
 * starting rank. While focusingNode is set, update keeps the climbing row in view.
 */
#include "screens/friends/RankingUpLayer.h"

#include <cmath>

#include "model/utilities/StringUtilities.h"
#include "platform/social/FacebookRequestManager.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/LevelFriendScore.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

constexpr char kBaseFrame[] = "map_navigation_base";
constexpr const char* kMedals[] = {"gold", "silver", "bronze"};
constexpr int kRowsInView = 4;
/// In row heights: from one row to the next, and from the list's ends to its outer rows, which stay clear of the
/// title and the button.
constexpr float kRowStep = 0.9f;
// Reaches to the middle of the outer rows, not to their edges.
constexpr float kListMargin = 0.95f;
constexpr float kBaseScale = 0.85f;
constexpr float kAvatarScale = 1.45f;
constexpr float kLastSwapSeconds = 0.75f;
/// The width that the particle effects are made for.
constexpr float kParticleWidth = 550;

// changeRank finds a row's base and avatar by these names, so a replacement must carry the same
// name as what it replaces.
constexpr char kBaseName[] = "base";
constexpr char kAvatarName[] = "profilePictureFrame";
constexpr char kScoreName[] = "scoreString";
enum ZOrder { kZBase = 1, kZContent, kZAvatar, kZTrail };

/// The climb starts fast and slows down towards its last swap.
std::vector<float> swapDurations(int swaps) {
    // Built from the last swap backwards. Three swaps take about 0.36, 0.46 and 0.75 seconds.
    // Going further back, the times level off near 0.28, so a long climb does not become a blur.
    // No swaps give an empty list.
    std::vector<float> durations;
    for (float seconds = kLastSwapSeconds; std::ssize(durations) < swaps; seconds = std::sqrt(10 * seconds) / 6) {
        durations.insert(durations.begin(), seconds);
    }
    return durations;
}

Action* climb(float seconds, Vec2 upper) {
    return together(
        sequence(sineOut(scaleTo(seconds / 2, 1.05f)), playSound("Audio/shuffle03"), sineIn(scaleTo(seconds / 2, 1))),
        sineInOut(moveTo(seconds, upper)));
}

/// Hovers short of the upper place, and then slams into it.
Action* climbAndLand(float seconds, Vec2 lower, Vec2 upper) {
    // Both tracks split the same time. Over a distance of 100 the row is at 85 after 0.3 of it,
    // creeps to 90 by 0.7 and then covers the rest. It ends at a scale of 0.8, and the sequence
    // that animateRankingUp runs after the last swap brings it back to 1.
    return together(
        sequence(scaleTo(0.3f * seconds, 1.08f), playSound("Audio/shuffle03"), scaleTo(0.4f * seconds, 1.09f),
                 scaleTo(0.2f * seconds, 1.05f), scaleTo(0.1f * seconds, 0.8f), playSound("Audio/column_burst02")),
        sequence(moveTo(0.3f * seconds, lerp(lower, upper, 0.85f)), moveTo(0.4f * seconds, lerp(lower, upper, 0.9f)),
                 moveTo(0.3f * seconds, upper)));
}

// Lasts as long as the climb it is paired with, so the two rows arrive together.
Action* giveWay(float seconds, Vec2 lower) {
    return together(sequence(scaleTo(seconds / 2, 0.8f), scaleTo(seconds / 2, 1)), moveTo(seconds, lower));
}

}  // namespace

RankingUpLayer* RankingUpLayer::create(int level, int previousBest, int newScore) {
    return makeAndInit<RankingUpLayer>(level, previousBest, newScore);
}

bool RankingUpLayer::init(int level, int previousBest, int score) {
    oldScore = previousBest;
    // Both scores must be set before rankEntries, which reads them.
    newScore = score;
    rowSize = frameSize(kBaseFrame) * kBaseScale;
    Node* frame = CommonUIElements::backgroundWithBorder({.title = _x("Leaderboard", "Ranking Up Popup Title"),
                                                          .size = {1.15f * rowSize.width, 4.2f * rowSize.height},
                                                          .zOrder = 1});
    if (!frame) return false;
    wrapPopupFrame(this, frame);
    addList(rankEntries(level), frame);
    // The row exists only after addList, and playerIndex is right only after rankEntries. As a
    // child of the row, the trail climbs with it.
    rows[playerIndex]->add(particles("Particles/rankingUpFollow.plist", 0.85f), {}, kZTrail);

    auto* button =
        goldMountedButton(_x("Continue", "Ranking Up Popup, Click to Dismiss the Popup"), 1, dismissPopup, 0.58f);
    add(scaled(button, 0.8f), {width() / 2, -0.08f * button->height()});

    scheduleOnce("animate ranking up", 1, [this] { animateRankingUp(playerIndex, targetIndex); });
    scheduleUpdate();
    return true;
}

/// The player and the friends who have played the level, best first. Also finds where the player starts and ends.
std::vector<RankingUpLayer::Entry> RankingUpLayer::rankEntries(int level) {
    const GameManager* game = GameManager::getInstance();
    std::vector<Entry> entries;
    for (const auto& player : game->facebookFriends) {
        // Scores are kept from level 1 on, so a friend with four of them has not reached level 5
        // and is left out.
        if (level < 1 || std::ssize(player->scores) < level) continue;
        entries.push_back(*player);
        entries.back().levelScore = player->scores[level - 1];
    }
    std::ranges::stable_sort(entries, std::greater(), &Entry::levelScore);

    // Counts higher scores alone, so the player stands ahead of friends with an equal score. With
    // friends at 900, 700 and 500, an old score of 500 starts at index 2, and a new one of 800
    // leads to index 1.
    const auto countAbove = [&](int score) {
        return std::ranges::count_if(entries, [score](const Entry& entry) { return entry.levelScore > score; });
    };
    playerIndex = countAbove(oldScore);
    // Taking the better of the two scores keeps the target from lying below the start, so the
    // number of swaps is not negative.
    targetIndex = countAbove(std::max(oldScore, newScore));
    entries.insert(entries.begin() + playerIndex,
                   {.name = game->facebookName,
                    .levelScore = oldScore,
                    .picturePath = FacebookRequestManager::getInstance()->playerPicturePath});
    return entries;
}

void RankingUpLayer::addList(const std::vector<Entry>& entries, Node* frame) {
    const auto [rowWidth, rowHeight] = rowSize;
    scrollView = ScrollLayer::create({1.3f * rowWidth, 4.5f * rowHeight}, ScrollLayer::MoveDirection::Vertical);
    scrollView->clippingEnabled = true;
    scrollView->locked = std::ssize(entries) <= kRowsInView;
    frame->addChild(scrollView);

    listNode = Node::create();
    // Six entries need 2 * 0.95 + 5 * 0.9 = 6.4 row heights. A locked list takes the view's height
    // instead, so its rows start from the top of the view.
    const float needed = (2 * kListMargin + kRowStep * (std::ssize(entries) - 1)) * rowHeight;
    listNode->setSize({1.05f * rowWidth, scrollView->locked ? scrollView->height() : needed});
    listNode->setX(frame->width() / 2);
    scrollView->setMovingNode(listNode);
    for (int rank = 0; rank < std::ssize(entries); ++rank) {
        const float y = listNode->height() - (kListMargin + kRowStep * rank) * rowHeight;
        rows.push_back(listNode->add(makeRow(entries[rank], rank), {0, y}));
    }
    scrollToRow(rows[playerIndex]);
}

std::string RankingUpLayer::getColorString(int rank) {
    static constexpr const char* kColors[] = {"red", "green", "purple", "blue"};
    // Ranks count from 0. The first three take their medal and the rest go round the colours by
    // rank: 3 is blue, 4 is red and 5 is green.
    return rank < std::ssize(kMedals) ? kMedals[rank] : kColors[rank % std::size(kColors)];
}

Sprite* RankingUpLayer::createBase(int rank) {
    // Ranks below the medals share the plain base.
    const std::string medal = rank < std::ssize(kMedals) ? "_" + getColorString(rank) : "";
    Sprite* base = scaledSprite(kBaseFrame + medal, kBaseScale);
    base->setName(kBaseName);
    base->setZOrder(kZBase);
    return base;
}

// Takes the base for its size alone, to find the avatar's place on it; the caller adds both to the
// row.
Sprite* RankingUpLayer::createProfileFrame(int rank, const Node* base) {
    Sprite* avatar = scaledSprite("FB_friends_avatar_" + getColorString(rank), kAvatarScale);
    avatar->setName(kAvatarName);
    avatar->setZOrder(kZAvatar);
    avatar->setPosition(base->at(-0.32f, 0.01f));
    // The badge and its number must fade together with the avatar when changeRank swaps it.
    avatar->setCascadeOpacity(true);

    // The winner's number stands in a crown.
    const bool crowned = rank == 0;
    auto* circle = avatar->add(Sprite::fromFrame("FB_friends_circle_" + getColorString(rank)),
                               avatar->at(0.12f, crowned ? 1.03f : 0.88f));
    circle->setName("rankIcon");
    circle->setCascadeOpacity(true);
    auto* number =
        CommonUIElements::ruderLabel(LabelStyle::HudNumbers, std::to_string(rank + 1), 0.7f * circle->height());
    circle->add(number, circle->at(0.49f, crowned ? 0.35f : 0.52f))->setName("label");
    return avatar;
}

Node* RankingUpLayer::makeRow(const Entry& entry, int rank) const {
    Node* row = Node::create();
    Sprite* base = createBase(rank);
    Sprite* avatar = createProfileFrame(rank, base);
    row->addChild(base);
    row->addChild(avatar);

    auto* picture = row->add(LevelFriendScore::profilePicture(entry.picturePath), avatar->position(), kZContent);
    // Fills nine tenths of the frame in both directions, so a picture that is not of the frame's
    // shape is stretched.
    picture->setScale(0.9f * avatar->boxWidth() / picture->width(), 0.9f * avatar->boxHeight() / picture->height());

    const auto [rowWidth, rowHeight] = rowSize;
    auto* name = CommonUIElements::ruderLabel(LabelStyle::MapTitles, entry.name, 0.29f * rowHeight,
                                              {.maxSize = {0.65f * rowWidth, 0.5f * rowHeight}});
    auto* score = CommonUIElements::ruderLabel(LabelStyle::Solid, std::to_string(entry.levelScore), 0.27f * rowHeight,
                                               {.color = kColorBrown, .maxSize = rowSize * 0.5f});
    // Name, score and picture belong to the player and stay on the row for good; changeRank
    // replaces just the base and the avatar.
    row->add(name, rowSize.at(-0.22f, 0.17f), kAnchorLeft, kZContent);
    row->add(score, rowSize.at(-0.22f, -0.13f), kAnchorLeft, kZContent)->setName(kScoreName);
    return row;
}

ParticleSystem* RankingUpLayer::particles(const std::string& file, float scale) const {
    // Scales with the list's view: at a width of 275, half of what the effect is made for, a scale
    // of 0.8 becomes 0.4.
    return scaled(ParticleSystem::fromFile(file)->removeWhenFinished(), scale * scrollView->width() / kParticleWidth);
}

void RankingUpLayer::scrollToRow(const Node* row) {
    // The bottom limit for the list's position, at which its top meets the top of the view.
    // Capping it at 0 keeps the bounds of the clamp in order when the list is no higher than the
    // view.
    const float lowest = std::min(scrollView->height() - listNode->height(), 0.0f);
    // Centres the row unless that would pull the list off an edge. With a view of 400 and a list
    // of 1000, a row at 700 gives -500, and one at 950 gives -600 instead of -750.
    listNode->setY(std::clamp(scrollView->height() / 2 - row->y(), lowest, 0.0f));
}

void RankingUpLayer::update(float) {
    if (focusingNode) scrollToRow(focusingNode);
}

void RankingUpLayer::animateRankingUp(int player, int target) {
    float total = 0;
    int overtaken = player;
    for (const float seconds : swapDurations(player - target)) {
        // From index 5 to 2 this overtakes rows 4, 3 and 2. The growing total is the wait that
        // sets one swap after another.
        animateSwap(player, --overtaken, total, seconds);
        total += seconds;
    }

    focusingNode = rows[player];
    // Waits out the climb and then undoes the squeeze in which climbAndLand leaves the row. If no
    // rank was gained, the bounce comes at once.
    focusingNode->run(sequence(delay(total), scaleTo(1.0f / 6, 1.05f), scaleTo(0.25f, 1)));
    auto* score = static_cast<Label*>(focusingNode->childByName(kScoreName));
    score->run(tween(total, 0, 1, [score, from = oldScore, to = newScore](float progress) {
        // Interpolated in double, which holds whole scores exactly, so the count ends on the new
        // score itself.
        score->setText(std::to_string(static_cast<int>(std::lerp(from, to, double{progress}))));
    }));
    scheduleOnce("set focusingNode to nullptr", total, [this] {
        listNode->add(particles("Particles/rankingUpExplode.plist", 0.8f), focusingNode->position());
        // The burst above still needs the node's position, so the pointer is cleared last. From
        // then on update leaves the list alone.
        scrollToRow(std::exchange(focusingNode, nullptr));
    });
}

/// Every swap is set up before the first one starts, so the rows still stand in their first places.
void RankingUpLayer::animateSwap(int player, int overtaken, float wait, float seconds) {
    const Vec2 upper = rows[overtaken]->position();
    // The place just under the overtaken row, where the player's row stands once the earlier swaps
    // are done. Its own position would not serve, for it still gives the start of the climb.
    const Vec2 lower = rows[overtaken + 1]->position();
    changeRank(rows[player], overtaken, wait, seconds);
    changeRank(rows[overtaken], overtaken + 1, wait, seconds);
    rows[player]->run(
        sequence(delay(wait), overtaken == targetIndex ? climbAndLand(seconds, lower, upper) : climb(seconds, upper)));
    rows[overtaken]->run(sequence(delay(wait), giveWay(seconds, lower)));
}

/// Cross-fades the row's base and avatar into those of another rank.
void RankingUpLayer::changeRank(Node* row, int rank, float wait, float seconds) {
    Sprite* base = createBase(rank);
    for (Sprite* fresh : {base, createProfileFrame(rank, base)}) {
        Node* old = row->childByName(fresh->name());
        // Frees the name before the new sprite is added, so that the next call finds the newest
        // sprite and not this one.
        old->setName("old" + StringUtilities::toLower(old->name()));
        old->run(sequence(delay(wait), fadeOut(seconds), removeSelf()));

        row->addChild(fresh);
        // Hidden from the start, since the sprite is on the row long before its turn comes.
        fresh->setOpacity(0);
        fresh->run(sequence(delay(wait), fadeIn(seconds)));
    }
}
