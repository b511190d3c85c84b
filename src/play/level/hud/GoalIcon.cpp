/*
 * Turns a goal code into a sprite. Codes from 0 up are gem flavors, whose art depends on the
 * level; negative codes are looked up in a table of board elements. Two of those get a second
 * sprite to complete the picture.
 */
#include "play/level/hud/GoalIcon.h"

#include <map>

#include "model/GameManager.h"
#include "play/board/pieces/Gem.h"
#include "play/level/Goals.h"

namespace {

const std::map<int, const char*> kElementFrames = {
    {kGoalJelly, "goop_grid"},
    {kGoalPeanutButter, "peanut_butter"},
    {kGoalCactus, "blocker_cactus"},
    {kGoalGear, "element_biggear"},
    {kGoalBug, "bug_body_01"},
    {kGoalBubble, "element_star_goal"},
    {kGoalBone, "element_goal_bone"},
    {kGoalEgg, "element_goal_egg"},
    {kGoalHoneycomb, "element_goal_honeycomb"},
    {kGoalBurger, "element_goal_burger"},
    {kGoalLollipop, "element_goal_lolli"},
    {kGoalStripe, "element_goal_stripe"},
    {kGoalBomb, "element_goal_bomb"},
    {kGoalRainbow, "element_goal_rainbow"},
};

std::string frameOfGoal(int code, int level) {
    const GameManager* game = GameManager::getInstance();
    if (code >= 0) {
        return "common_" +
               Gem::gemFrameName(code, Gem::Type::Normal, usesAlternateArt(game->getFlavors(level), code), false);
    }
    // An exception that must come before the table, which knows only one picture for each code.
    if (code == kGoalCactus && game->getLevelZoneSuffix(level) == "event04") return "blocker_candycane";
    // Throws for a negative code without an entry, so a new element goal needs a row above.
    return kElementFrames.at(code);
}

}  // namespace

Sprite* makeGoalIcon(int code, int level) {
    auto* icon = Sprite::fromFrame(frameOfGoal(code, level));
    if (code == kGoalBug) icon->add(Sprite::fromFrame("bug_pupil"), icon->center());
    // Placed behind the star by its negative order, whereas the bug's pupil lies on top.
    if (code == kGoalBubble) icon->add(Sprite::fromFrame("element_bubble_pop01"), icon->center(), -1);
    return icon;
}
