/*
 * Assembles a popup's frame round a root node: paper, stripes, border, title tab, close button,
 * dropdown and figurehead. The builder is used for a single build, and its steps share the
 * background, the border and a running shift of the centre. The title makes background and border
 * taller, so whatever is placed by their upper edge comes after it. Dropdown and figurehead move
 * the root and record how far the popup's centre has shifted; the last step measures the result
 * and adds the centre node. Parts tagged as unmeasured do not count there.
 */
#include "model/utilities/StringUtilities.h"
#include "ui/CommonUIElements.h"
#include "ui/PopupManager.h"
#include "ui/widgets/PopupDropdown.h"
#include "ui/widgets/Shader9Sprite.h"

namespace {

constexpr char kNormalReference[] = "UI_popup_frame_normal_ref";
constexpr char kEdgeReference[] = "UI_popup_frame_edge_ref";
constexpr char kStripeFrame[] = "UI_popup_singleStripe";
constexpr Color3 kPaperTop = Color3::hex(0xfffbe1);
constexpr Color3 kPaperBottom = Color3::hex(0xedebb6);
constexpr int kUnmeasured = CommonUIElements::kUnmeasuredTag;

Node* colorLayer(const std::string& hexCode, Size size) {
    return ColorLayer::create(StringUtilities::stringHexCodeToColor3B(hexCode), size);
}

/// Puts one popup frame together, from the paper outwards.
class FrameBuilder {
public:
    // A size left at its default takes the measures of the reference frame.
    explicit FrameBuilder(const PopupFrameOptions& options)
        : options_(options), size_(options.size == Size{} ? frameSize(kNormalReference) : options.size) {}

    Node* build() {
        root_->setSize(size_);
        root_->setAnchor(kAnchorCenter);
        root_->setPosition(visibleSize().center());

        addBackground();
        if (options_.stripes) addStripes();
        // Everything after this step hangs on the border or is placed relative to the finished
        // frame, so the build ends here with null if there is none.
        if (!addBorder()) return nullptr;
        // The figurehead stands on the tab if there is a title, otherwise on the border.
        Node* portraitCarrier = options_.title.empty() ? border_ : addTitle();
        if (options_.closeButton) addCloseButton();
        addDropdown();
        if (options_.figurehead != PopupFigureheadStyle::None) addFigurehead(portraitCarrier);
        addCenter();
        return root_;
    }

private:
    void addBackground() {
        const std::string& top = options_.topColor;
        const std::string& bottom = options_.bottomColor;
        // A bottom colour alone is ignored and the gradient stays. With both colours the bottom
        // one fills the layer, and the top one appears only in split mode.
        background_ = top.empty() ? GradientLayer::create(kPaperTop, kPaperBottom, size_)
                                  : colorLayer(bottom.empty() ? top : bottom, size_);
        root_->add(background_, size_.center(), kAnchorCenter);
        if (options_.mode == PopupFrameOptions::kSplitMode && !top.empty() && !bottom.empty()) splitBackground();
    }

    void splitBackground() {
        background_->add(colorLayer(options_.topColor, {size_.width, size_.height * 0.48f}), size_.at(0, 0.575f));
        const auto addAcross = [this](const char* frame) {
            auto* sprite = root_->add(Sprite::fromFrame(frame), size_.at(0.5f, 0.57f), options_.zOrder + 1);
            // Stretched to the popup's width less 0.45 of an edge: 462 for a width of 480 and an
            // edge of 40.
            sprite->setScaleX((size_.width - edge_.width * 0.45f) / sprite->width());
            return sprite;
        };
        const Sprite* bar = addAcross("collection_separationbar");
        Sprite* shadow = addAcross("collection_divider_shadow");
        shadow->setOpacity(108);
        // Half of each height apart, so the shadow begins where the bar ends.
        shadow->setY(bar->y() - (shadow->height() + bar->height()) / 2);
    }

    void addStripes() {
        const float thickness = frameSize(kStripeFrame).width * 0.23f;
        // A step of 0 would keep the loop below from ever ending.
        if (thickness <= 0) return;
        auto* stripes = background_->add(ScissorNode::create(size_), {});
        // The stripes reach past both sides. The scissor node hides the excess, but measuring
        // would still count it.
        stripes->setTag(kUnmeasured);
        // Stripes and gaps are equally wide: a thickness of 10 places them at -40, -20, 0 and so
        // on.
        for (float x = -4 * thickness; x < size_.width; x += 2 * thickness) {
            auto* stripe = stripes->add(Sprite::fromFrame(kStripeFrame), {x, 0}, kAnchorBottomLeft);
            stripe->setOpacity(150);
            stripe->setScaleY(std::clamp(size_.height / frameSize(kNormalReference).height, 0.5f, 1.0f));
        }
    }

    bool addBorder() {
        border_ = Shader9Sprite::create("UI_popup_frame");
        if (!border_) {
            logLine("Could not allocate Shader9Sprite()");
            return false;
        }
        const float side = edge_.width * 2.4f;
        border_->setInsets({.left = side, .right = side, .top = edge_.height * 2, .bottom = edge_.height * 2.2f});
        // The border overhangs the background evenly: with an edge 40 wide, a background of 480
        // gets a border of 530, 25 more on each side.
        border_->setSize({size_.width + edge_.width * 1.25f, size_.height + edge_.height * 1.25f});
        root_->add(border_, background_->position(), options_.zOrder);
        return true;
    }

    /// Gives the tab. The frame grows upward to make room for the ribbon, whether or not that is shown.
    Node* addTitle() {
        auto* tab = Sprite::fromFrame("UI_top_banner_tab");
        Sprite* ribbon = CommonUIElements::titleRibbon(options_.title);
        // With an edge of 40, a tab of 50 and a ribbon of 90 both parts grow by 80. Raising them
        // by 40 keeps their lower edges in place.
        const float growth = edge_.height - tab->height() + ribbon->height();
        for (Node* part : std::initializer_list<Node*>{background_, border_}) {
            part->setSize({part->width(), part->height() + growth});
            part->setY(part->y() + growth / 2);
        }
        // Uses the border's new height, so the tab must be added after the growth.
        border_->add(tab, {border_->width() / 2, border_->height() - edge_.height}, kAnchorBottom);

        if (options_.titleStyle == PopupTitleStyle::Ribbon) {
            tab->add(ribbon, tab->at(0.5f, 1), kAnchorTop);
        } else if (options_.titleStyle == PopupTitleStyle::TabLabel) {
            const LabelOptions style{.color = kColorBrown,
                                     .maxSize = {tab->width() * 0.85f, tab->height() * 0.6f},
                                     .align = TextAlign::Center,
                                     .wrap = false};
            tab->add(CommonUIElements::ruderLabel(LabelStyle::Solid, options_.title, tab->height(), style),
                     tab->at(0.5f, 0), kAnchorBottom);
        }
        return tab;
    }

    void addCloseButton() {
        // The callback is copied because `options_` is only a reference, and the caller's options
        // may be gone when the button is tapped.
        const auto close = [onClose = options_.onClose] {
            PopupManager::getInstance()->dismissPopup();
            runIfSet(onClose);
        };
        auto* button = MenuItemSpriteFeedback::fromFrame("UI_button_close", close, {.selectSound = kSoundButtonBack});
        button->setName("close");
        button->setScale(0.9f);
        // The background's lower left corner lies on the root's, even after the title has raised
        // it, so its own upper right corner can serve as a position in the root.
        Node* menu = addButton(root_, button, background_->at(1, 1), options_.zOrder + 1)->parent();
        menu->setName("menu");
        menu->setTag(kUnmeasured);
    }

    void addDropdown() {
        Node* box = createPopupDropdown(options_, root_);
        if (!box) return;
        border_->add(box, {border_->width() / 2, 1}, kAnchorTop, -1);
        // Half the box's height re-centres the popup on the screen. The shift takes all of it: a
        // frame 300 high with a box of 60 below measures 360, whose half is 180, but its middle
        // lies at 120 above the root's origin.
        root_->setY(root_->y() + box->boxHeight() / 2);
        centerShift_ -= box->boxHeight();
    }

    void addFigurehead(Node* carrier) {
        auto* princess = carrier->add(Sprite::fromFrame("ribbonless_ui_princessprofile"),
                                      {carrier->width() / 2, carrier->height() - 3}, kAnchorBottom, -1);
        // The tag also keeps the cat or the bears out of the measurement, since they are children
        // of the princess.
        princess->setTag(kUnmeasured);
        // A figure 90 high lowers the popup by 30 and raises the recorded centre by 9.
        root_->setY(root_->y() - princess->boxHeight() / 3);
        centerShift_ += princess->boxHeight() * 0.1f;
        if (options_.figurehead == PopupFigureheadStyle::PrincessOnly) return;

        princess->add(Sprite::fromFrame("ribbonless_ui_princesshappymouth"), princess->center());
        princess->setFlippedX(true);
        if (options_.figurehead == PopupFigureheadStyle::PrincessAndCat) {
            princess->add(Sprite::fromFrame("ribbonless_ui_catprofile"), princess->at(0.1f, 0), {0.5f, 0.04f});
            princess->setAnchor({0.475f, 0});
            return;
        }
        // Both bears hang from the top middle: the one anchored at its left reaches to the right,
        // the other is its mirror image.
        for (const Vec2 anchor : {kAnchorTopLeft, kAnchorTopRight}) {
            auto* bear = princess->add(Sprite::fromFrame("ribbonless_ui_bearprofile"), princess->at(0.5f, 1), anchor);
            bear->setFlippedX(anchor == kAnchorTopRight);
        }
    }

    /// The unseen node by which the PopupManager scales and centres the popup.
    void addCenter() {
        // Measured before the layer is added, and after all other parts are in place.
        const Size visible = CommonUIElements::getCascadeBoundingBox(root_).size;
        root_->add(ColorLayer::create({kWhite, 0}, visible), visible.center() + Vec2{0, centerShift_})
            ->setName("center");
    }

    // Borrowed, so the options must outlive the builder; it is a temporary inside
    // backgroundWithBorder, which returns only once the build is done.
    const PopupFrameOptions& options_;
    const Size size_;
    // Read while the builder is constructed, so the frame's art must be loaded before that.
    const Size edge_ = frameSize(kEdgeReference);
    Node* root_ = Node::create();
    Node* background_ = nullptr;
    Shader9Sprite* border_ = nullptr;
    float centerShift_ = 0;
};

}  // namespace

Node* CommonUIElements::backgroundWithBorder(const PopupFrameOptions& options) {
    // The manager holds the frame's art, and the first popup may be built before anything else has asked for it.
    PopupManager::getInstance();
    return FrameBuilder(options).build();
}
