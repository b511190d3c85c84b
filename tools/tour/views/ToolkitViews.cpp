// The shared widgets, each on its own.

#include "model/GameManager.h"
#include "tour/Tour.h"
#include "ui/CommonUIElements.h"
#include "ui/GraphicsManager.h"
#include "ui/LoadingLayer.h"
#include "ui/LogoLayer.h"
#include "ui/PopupManager.h"
#include "ui/widgets/Meter.h"

namespace {

using UI = CommonUIElements;
using Booster = BoosterManager::Type;

/// Spreads rows of nodes evenly over the screen.
void layOut(Node* stage, const std::vector<std::vector<Node*>>& rows) {
    // Each row is divided by its own number of nodes, so two nodes stand at 0.25 and 0.75 of the
    // width whatever the other rows hold. Heights go from the top down with equal margins: of
    // three rows the first is at 1 - 0.7 / 3.4, about 0.79, and the last at 1 - 2.7 / 3.4, about
    // 0.21.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            stage->add(rows[row][column],
                       stage->at((column + 0.5f) / rows[row].size(), 1 - (row + 0.7f) / (rows.size() + 0.4f)));
        }
    }
}

// A small popup with the same text and button each time, so that only the given options make a
// difference between shots. The options are taken by value because an empty size is filled in
// here. The contents are placed by fractions of the frame and so follow its size.
Node* notice(PopupFrameOptions options) {
    if (options.size.isEmpty()) options.size = {472, 220};
    Node* frame = UI::backgroundWithBorder(options);
    frame->add(UI::bodyLabel("Get 3 stars to win\na golden heart!", 32), frame->at(0.5f, 0.76f));
    addButton(frame, UI::button("UI_button_medium", "OK", {}, {.tint = kTintGreen}), frame->at(0.5f, 0.28f));
    return frame;
}

// Unlike tour.shootPopup, this one takes a finished node and leaves it open after the shot. The
// views below build on that, for example by tapping a button in the popup they have just shot.
void shootPopup(Tour& tour, const std::string& detail, Node* popup, const PopupOptions& options = {}) {
    PopupManager::getInstance()->showPopup(popup, options);
    tour.advance(1);
    tour.shoot(detail);
}

}  // namespace

TOUR_VIEW(toolkit_labels) {
    Node* stage = tour.startOnSky();
    // The same size for every style, so their weight and outline can be compared. White is the
    // default, and a sample that needs contrast passes its own colour.
    const auto sample = [](LabelStyle style, const char* text, Color3 color = kWhite) {
        return UI::ruderLabel(style, text, 56, {.color = color});
    };
    // Styles meant for numbers get texts of digits, such as a clock or a count. The last row is no
    // style sample: it gives a long text a room of 480 by 80 to show wrapping and shrinking
    // together.
    layOut(
        stage,
        {{sample(LabelStyle::Solid, "Solid: jolly jubbies, 100%!", kColorBrown)},
         {sample(LabelStyle::Title, "Title: Level 128")},
         {sample(LabelStyle::ButtonText, "Button"), sample(LabelStyle::ButtonTextOutline, "Outline", kColorBlue)},
         {sample(LabelStyle::MapTitles, "Map Titles x10")},
         {sample(LabelStyle::LivesNumbers, "012345"), sample(LabelStyle::GemsNumbers, "456789")},
         {sample(LabelStyle::TimerNumbers, "12:59"), sample(LabelStyle::VipRedNumbers, "30")},
         {sample(LabelStyle::HudNumbers, "x25"), sample(LabelStyle::BerryJarLabel, "7/50")},
         {sample(LabelStyle::MatchScore1, "100"), sample(LabelStyle::MatchScore2, "200"),
          sample(LabelStyle::MatchScore3, "300")},
         {sample(LabelStyle::MatchScore4, "400"), sample(LabelStyle::MatchScore5, "500"),
          sample(LabelStyle::MatchScore6, "600")},
         {UI::bodyLabel("A long text wraps and then shrinks until all of it fits the room it has.", 56, {480, 80})}});
}

TOUR_VIEW(toolkit_buttons) {
    Node* stage = tour.startOnSky();
    // Counts of one and two digits, to show that both fit their badge. They are set before the
    // buttons are made. The cat gets none, for the look of an empty stock.
    BoosterManager::getInstance()->setInventory(3, Booster::Hammer);
    BoosterManager::getInstance()->setInventory(12, Booster::Stripes);
    // Fixes the frame, so that the booster row differs only in type and options: in stock, ticked,
    // without stock and locked.
    const auto booster = [](Booster type, const BoosterButtonOptions& options = {}) {
        return UI::boosterButton(type, "newlevelui_bottom_button", options);
    };
    // Rows run from plain buttons through tints, icons and prices to boosters, and end with the
    // ribbon and the backgrounds. A new widget can go in as a row or part of one, as the spacing
    // adjusts itself.
    layOut(
        stage,
        {{UI::button("UI_button_small", "PLAY"), UI::button("UI_button_small_blue", "SEND"),
          UI::button("UI_button_small_orange", "FULL!")},
         {UI::button("UI_button_medium", "Continue", {}, {.tint = kTintGreen}),
          UI::button("UI_button_medium", "GIVE UP", {}, {.tint = kTintPink})},
         {UI::button("UI_button_small", "NEXT", {}, {.tint = {54, 231, 59}, .icon = "UI_button_icon_resume"}),
          UI::button("UI_button_medium", "SETTINGS", {}, {.tint = {150, 90, 220}, .icon = "UI_button_icon_settings"})},
         {UI::priceIconButton("UI_button_large", {.price = 15, .priceX = 0.93f, .caption = "CONTINUE"})},
         {UI::facebookButton("CONNECT", {280, 72}),
          UI::priceIconButton("UI_button_small", {.price = 120, .priceX = 0.63f, .priceAnchor = kAnchorCenter})},
         {booster(Booster::Hammer), booster(Booster::Stripes, {.ticked = true}), booster(Booster::Cat),
          booster(Booster::Rainbow, {.locked = true})},
         {UI::titleRibbon("Tinted ribbon", {60, 150, 240})},
         {UI::createIndentBackground(108).node},
         {UI::raysSprite(), UI::createRoundedRect({120, 60}, 20, kTintPink, 2, kWhite, 8)}});
}

TOUR_VIEW(toolkit_popup_titles) {
    tour.startOnSky();
    // The meter is an option of the popup manager and not of the frame, which is why it is passed
    // separately from the notice.
    shootPopup(tour, "ribbon", notice({.title = "Level 12"}), {.showGemsMeter = true});
    shootPopup(tour, "label", notice({.title = "No Connection!", .titleStyle = PopupTitleStyle::TabLabel}));
    shootPopup(tour, "tab", notice({.title = "Unseen", .titleStyle = PopupTitleStyle::TabOnly}));
    shootPopup(tour, "none", notice({.closeButton = false}));
    // Split mode colours the upper and lower parts separately, so it needs both colours. The size
    // comes from a reference frame instead of the default 472 by 220.
    shootPopup(tour, "split",
               notice({.title = "Replace",
                       .size = frameSize("UI_popup_frame_normal_ref"),
                       .topColor = "fffbe1",
                       .bottomColor = "f3dfae",
                       .mode = PopupFrameOptions::kSplitMode}));
}

TOUR_VIEW(toolkit_popup_figureheads) {
    tour.startOnSky();
    // Spelling out the pair once is enough: it fixes the type that the other two rows are
    // converted to.
    for (const auto& [detail, figurehead] : {std::pair{"bears", PopupFigureheadStyle::PrincessAndBears},
                                             {"cat", PopupFigureheadStyle::PrincessAndCat},
                                             {"princess", PopupFigureheadStyle::PrincessOnly}}) {
        shootPopup(tour, detail,
                   notice({.title = "Great!", .titleStyle = PopupTitleStyle::TabLabel, .figurehead = figurehead}));
    }
}

TOUR_VIEW(toolkit_popup_boxes) {
    // The answer is in place before the tour starts, so the network counts as enabled from the
    // beginning.
    tour.scriptedJava().answer("checkFacebookEnabled", true);
    tour.startOnSky();
    const auto withBox = [](PopupDropdownStyle box) { return notice({.title = "Level 1", .dropdown = box}); };
    shootPopup(tour, "connect", withBox(PopupDropdownStyle::FacebookConnect));
    shootPopup(tour, "ask", withBox(PopupDropdownStyle::AskFriendForLife));
    shootPopup(tour, "vip", withBox(PopupDropdownStyle::BecomeVip));
    shootPopup(tour, "share", withBox(PopupDropdownStyle::ShareToggle));
    // Works on the popup left open by the "share" shot, so nothing may come between the two.
    tour.tapText("SHARE");
    tour.advance(0.5f);
    tour.shoot("share_ticked");

    // Has to come before the friends are added, as it shows the box with nobody in it.
    shootPopup(tour, "no_scores", withBox(PopupDropdownStyle::FriendScores));
    int score = 0;
    for (const char* name : {"Ada Quill", "Bartholomew", "Cleo", "Dev", "Edda Fen"}) {
        // The sum grows as the list is built, so the friends have 12340, 24680, 37020, 49360 and
        // 61700 points. All scores differ, and the best one is added last.
        GameManager::getInstance()->facebookFriends.push_back(std::make_unique<GameManager::FacebookFriend>(
            GameManager::FacebookFriend{.name = name, .scores = {score += 12340}}));
    }
    shootPopup(tour, "scores", withBox(PopupDropdownStyle::FriendScores));
}

TOUR_VIEW(toolkit_popup_stack) {
    tour.startOnSky();
    // Shown directly through the manager because it needs no shot of its own, only a second to
    // settle before the next popup goes on top.
    PopupManager::getInstance()->showPopup(
        notice({.title = "Beneath", .size = frameSize("UI_popup_frame_normal_ref")}));
    tour.advance(1);
    shootPopup(tour, "stacked", notice({.title = "On top", .size = {420, 210}}), {.stackOnTop = true});
    // Added while both popups are open, to show that the shroud covers the whole stack.
    PopupManager::getInstance()->addBusyShroud(PopupManager::kConnectShroudName);
    tour.advance(0.5f);
    tour.shoot("busy");
}

TOUR_VIEW(toolkit_meters) {
    Node* stage = tour.startOnSky();
    GameManager* game = GameManager::getInstance();
    // Takes the lives the game has at the start, so it must be made before they are lowered to 2
    // in the next line.
    auto* full = Meter::create(Meter::Type::Lives, game->getLives(), nullptr, true);
    game->setLives(2);
    auto* refilling = Meter::create(Meter::Type::Lives, 2, nullptr, true);
    // These two are kept in variables because their values are changed later, while the other
    // meters just stand still.
    auto* losing = Meter::create(Meter::Type::Lives, 5);
    auto* counting = Meter::create(Meter::Type::Gems, 25);
    layOut(stage, {{full, Meter::create(Meter::Type::Gems, 0)},
                   {refilling, Meter::create(Meter::Type::Gems, 12500)},
                   {losing, counting},
                   {Meter::create(Meter::Type::Lives, 2, game, true), Meter::create(Meter::Type::Gems, 120)}});
    // Started only once the meters are on the stage. The shot after 0.6 seconds catches the loss
    // of a life and the count from 25 to 75 on their way.
    losing->animateDecrement();
    counting->updateValue(75);
    tour.advance(0.6f);
    tour.shoot();
    // Changes the game and not a meter, so the second shot shows which of the meters follow the
    // game by themselves.
    game->setLivesUnlimited();
    tour.advance(2);
    tour.shoot("unlimited");
}

TOUR_VIEW(toolkit_loading) {
    tour.startOnSky();
    // An empty layer is what gets loaded, so nothing but the loading screen itself is seen. The
    // view stops after 0.52 seconds, in the middle of it.
    LoadingLayer::loadLayer(Layer::create, 1, runningScene());
    tour.advance(0.52f);
}

TOUR_VIEW(toolkit_logo) {
    // Starts without the sky, since the logo brings a screen of its own.
    tour.start();
    runningScene()->addChild(LogoLayer::create());
    tour.advance(0.5f);
}
