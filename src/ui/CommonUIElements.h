#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/Constants.h"
#include "model/boosters/BoosterManager.h"
#include "ui/widgets/MenuItemSpriteFeedback.h"

inline constexpr char kButtonSmall[] = "UI_button_small";
inline constexpr char kButtonMedium[] = "UI_button_medium";
inline constexpr char kButtonLarge[] = "UI_button_large";
inline constexpr char kGemIcon[] = "UI_icon_gem_big";
inline constexpr char kLifeIcon[] = "UI_icon_heart";
inline constexpr char kSlotFrame[] = "VIP_timerslot";
inline constexpr char kTrueTypeFont[] = "Fonts/RockoFLF-Bold.otf";

/// Button tints: green confirms, pink dismisses, and black keeps the frame's own colours.
inline constexpr Color3 kTintGreen{70, 197, 52};
inline constexpr Color3 kTintPink{213, 50, 109};
inline constexpr Color3 kNoTint = kBlack;
/// The outlines of captions on blue and on green.
inline constexpr Color3 kOutlineBlue{25, 68, 140};
inline constexpr Color3 kOutlineGreen{25, 140, 35};

/// Each style is one bitmap font.
enum class LabelStyle {
    Solid,
    Title,
    LivesNumbers,
    GemsNumbers,
    TimerNumbers,
    VipRedNumbers,
    HudNumbers,
    ButtonText,
    ButtonTextOutline,
    MatchScore1,
    MatchScore2,
    MatchScore3,
    MatchScore4,
    MatchScore5,
    MatchScore6,
    MapTitles,
    BerryJarLabel,
};

struct LabelOptions {
    Color3 color = kWhite;
    /// The label shrinks until it fits; 0 is no limit in that direction.
    Size maxSize;
    TextAlign align = TextAlign::Left;
    /// Whether lines are broken at the maximum width before the label shrinks.
    bool wrap = true;
};

struct ButtonOptions {
    static constexpr float kFontSizeFromHeight = -1;

    Color3 tint = kNoTint;
    /// A frame shown left of the caption, or centred when there is none.
    std::string icon;
    float fontSize = kFontSizeFromHeight;
    /// How far the caption is raised, as a fraction of the button's height.
    float captionOffset = 0;
};

/// Places are fractions of the button's size.
struct PriceButtonOptions {
    static constexpr int kNoPrice = -1;

    std::string icon = kGemIcon;
    int price = kNoPrice;
    float priceX = 0.9f;
    Vec2 priceAnchor = kAnchorRight;
    std::string caption;
    float captionScale = 1;
    float captionY = 0.5f;
};

struct BoosterButtonOptions {
    bool locked = false;
    bool ticked = false;
    /// Whether the button ticks itself when selected and a second tap takes that back, as before a level.
    bool toggles = false;
    /// A passive button does nothing when tapped.
    bool passive = false;
    /// Answers whether the booster took the wanted state.
    std::function<bool(BoosterManager::Type, bool wanted)> onSelect;
    /// A tap with none in stock.
    std::function<void(BoosterManager::Type)> onBuy;
    /// The booster became active; the button lies between these two corners of the world.
    std::function<void(Vec2, Vec2)> onActivated;
    /// It is not active, and neither is any other.
    Callback onNoneActive;
};

/// The box that hangs under a popup.
enum class PopupDropdownStyle { FacebookConnect, ShareToggle, AskFriendForLife, FriendScores, BecomeVip, None };
enum class PopupTitleStyle { Ribbon, TabOnly, TabLabel };
/// Who looks over the top of a popup.
enum class PopupFigureheadStyle { PrincessAndBears, PrincessAndCat, PrincessOnly, None };

struct PopupFrameOptions {
    static constexpr char kSplitMode[] = "Character Replace";

    /// Empty for no tab. The friends' scores are those of the level in a title such as "Level 12".
    std::string title;
    /// Of the background; zero for the standard size.
    Size size;
    PopupTitleStyle titleStyle = PopupTitleStyle::Ribbon;
    PopupFigureheadStyle figurehead = PopupFigureheadStyle::None;
    PopupDropdownStyle dropdown = PopupDropdownStyle::None;
    bool closeButton = true;
    /// Runs right after the close button has dismissed the popup, and for no other dismissal.
    Callback onClose;
    /// Runs with the popup's close callback while the share box is ticked.
    Callback onShare;
    /// Of the border; the close button lies one higher.
    int zOrder = 0;
    bool stripes = true;
    /// Six hexadecimal digits each; empty for the standard gradient.
    std::string topColor;
    std::string bottomColor;
    /// kSplitMode parts the background into the two colours.
    std::string mode;
};

/// The factory of the labels, buttons, decorations and popup frames that give every screen the same look.
///
///     auto* frame = CommonUIElements::backgroundWithBorder({.title = title, .size = {480, 300}});
///     frame->add(CommonUIElements::bodyLabel(message, 30), frame->at(0.5f, 0.7f));
///     addButton(frame, CommonUIElements::button("UI_button_medium", ok, dismiss), frame->at(0.5f, 0.25f));
class CommonUIElements {
public:
    using LabelStyle = ::LabelStyle;
    using PopupDropdownStyle = ::PopupDropdownStyle;
    using PopupTitleStyle = ::PopupTitleStyle;
    using PopupFigureheadStyle = ::PopupFigureheadStyle;

    /// Marks the nodes that do not count when a popup is measured.
    static constexpr int kUnmeasuredTag = 99;

    CommonUIElements() = delete;

    // Labels.

    /// `size` is the height of one line, or 0 for the font's own. Null for a style that does not exist.
    static Label* ruderLabel(LabelStyle style, const std::string& text, float size = 0,
                             const LabelOptions& options = {});
    /// The text of a popup: solid, brown, centred and wrapped.
    static Label* bodyLabel(const std::string& text, float size, Size maxSize = {});
    static void preloadBMFontTextures();

    // Buttons.

    static MenuItemSpriteFeedback* button(const std::string& frame, const std::string& caption, Callback onTap = {},
                                          const ButtonOptions& options = {});
    static MenuItemSpriteFeedback* facebookButton(const std::string& caption, Size size, Callback onTap = {});
    /// A button with a price, a currency icon to its left and a caption to the left of that.
    static MenuItemSpriteFeedback* priceIconButton(const std::string& frame, const PriceButtonOptions& options,
                                                   Callback onTap = {});
    /// A button that follows the booster's stock and selection for as long as it is in the scene.
    static MenuItemSpriteFeedback* boosterButton(BoosterManager::Type type, const std::string& backgroundFrame,
                                                 const BoosterButtonOptions& options = {});

    // The popup frame.

    /// The root of a popup, as large as its background. Add the content to it and hand it to the PopupManager.
    /// Null when the border's frame is missing.
    static Node* backgroundWithBorder(const PopupFrameOptions& options);

    // Decorations.

    struct IndentBackground {
        Node* node;
        Size size;
    };

    static Sprite* titleRibbon(const std::string& title, Color3 tint = kNoTint, Color4 textColor = kWhite);
    /// Eight rays.
    static Sprite* raysSprite();
    /// Twelve longer rays, unseen until the sprite's opacity is raised.
    static Sprite* heartRaysSprite();
    /// A groove centred on the node's origin.
    static IndentBackground createIndentBackground(float middleScaleX);
    static DrawNode* createRoundedRect(Size size, float radius, Color4 fill, float borderWidth, Color4 border,
                                       int pointsPerCorner);

    // Geometry.

    /// An endless squash and stretch for `node`, which takes its first pose at once.
    static Action* createWiggleAction(Node* node, float amount, float seconds);
    /// The world rectangle round a node and its visible descendants, without those that have the tag.
    static Rect getCascadeBoundingBox(const Node* node, int tagToSkip = kUnmeasuredTag);
};

Color3 multiplyColor(Color3 color, float factor);
/// The colour of a caption's outline on an untinted button.
Color3 colorForButtonSpriteName(const std::string& frame);
/// Writes `count` points of a cubic curve, without its end, into `points` from `startIndex` on.
void appendCubicBezier(int startIndex, std::vector<Vec2>& points, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to,
                       int count);
