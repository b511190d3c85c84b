/*
 * Makes the ornaments that screens share, such as ribbon, rays, groove and rounded rectangle, and
 * holds the geometry that goes with them. The ornaments are assembled from sprite frames or drawn
 * points and returned without being added to a scene. The rounded rectangle has its corners
 * sampled by the Bézier function, which fills a vector that the caller has already sized. The
 * wiggle and the bounding box work on nodes that exist already, and the wiggle changes its node at
 * once.
 */
#include "ui/CommonUIElements.h"
#include "ui/GraphicsManager.h"

namespace {

constexpr Color3 kWarmRay{255, 255, 160};
/// How far from a square's corner, in radii, the handles of the curve that rounds it end.
constexpr float kCornerHandle = 0.44777155f;

// The base is itself a ray. Its opacity carries over to the rays added to it, so they fade as one.
Sprite* rayBase() {
    auto* base = Sprite::fromFrame("title_ray");
    base->setCascadeOpacity(true);
    return base;
}

Sprite* addRay(Sprite* base, float degrees) {
    auto* ray = base->add(Sprite::fromFrame("title_ray"), base->center());
    ray->setRotation(degrees);
    return ray;
}

}  // namespace

Sprite* CommonUIElements::titleRibbon(const std::string& title, Color3 tint, Color4 textColor) {
    auto* ribbon = Sprite::fromFrame("UI_top_banner");
    tintHue(ribbon, tint);
    // The title stays on one line and shrinks into this room: a ribbon 80 high starts it at a line
    // height of 56 and allows 72.
    const Size room{0.83f * ribbon->width(), 0.9f * ribbon->height()};
    const LabelOptions options{.color = textColor.rgb(), .maxSize = room, .align = TextAlign::Center, .wrap = false};
    ribbon->add(ruderLabel(LabelStyle::Title, title, std::ceil(ribbon->height() * 0.7f), options),
                ribbon->at(0.5f, 0.525f));
    return ribbon;
}

Sprite* CommonUIElements::raysSprite() {
    Sprite* rays = rayBase();
    // Starts at 45 because the base is the ray at 0; seven more complete the circle of eight.
    for (int degrees = 45; degrees < 360; degrees += 45) addRay(rays, degrees);
    return rays;
}

Sprite* CommonUIElements::heartRaysSprite() {
    Sprite* rays = rayBase();
    // Hides the added rays too, through the cascading opacity of the base.
    rays->setOpacity(0);
    for (int i = 0; i < 12; ++i) {
        Sprite* ray = addRay(rays, i * 30);
        ray->setScale(1.3f, 1.8f);
        if (i % 2 == 1) ray->setColor(kWarmRay);
    }
    return rays;
}

CommonUIElements::IndentBackground CommonUIElements::createIndentBackground(float middleScaleX) {
    auto* left = Sprite::fromFrame("collection_indent_corners");
    auto* middle = Sprite::fromFrame("collection_indent_middle");
    auto* right = Sprite::fromFrame("collection_indent_corners");
    middle->setScaleX(middleScaleX);
    right->setFlippedX(true);

    // Taken after the middle is stretched. With corners 20 wide and a middle stretched to 60, the
    // corners sit 40 from the origin and the whole is 100 wide. That size is returned separately
    // because the node itself is given none.
    const float cornerX = (left->width() + middle->boxWidth()) / 2;
    auto* indent = Node::create();
    indent->add(left, {-cornerX, 0});
    indent->add(middle, {});
    indent->add(right, {cornerX, 0});
    return {indent, {2 * left->width() + middle->boxWidth(), left->height()}};
}

DrawNode* CommonUIElements::createRoundedRect(Size size, float radius, Color4 fill, float borderWidth, Color4 border,
                                              int pointsPerCorner) {
    const Vec2 corners[] = {size.at(0, 0), size.at(1, 0), size.at(1, 1), size.at(0, 1)};
    std::vector<Vec2> points(4 * pointsPerCorner);
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner = corners[i];
        // Points towards the previous corner, and `ahead` towards the next; adding 3 avoids a
        // negative index at corner 0. The radius should not exceed half the shorter side, or
        // neighbouring corners overlap.
        const Vec2 back = (corners[(i + 3) % 4] - corner).normalized() * radius;
        const Vec2 ahead = (corners[(i + 1) % 4] - corner).normalized() * radius;
        // With a radius of 10 the curve starts and ends 10 from the corner and its handles end
        // about 4.48 from it, which comes close to a quarter circle.
        appendCubicBezier(i * pointsPerCorner, points, corner + back, corner + back * kCornerHandle,
                          corner + ahead * kCornerHandle, corner + ahead, pointsPerCorner);
    }
    // Repeats the first point to close the outline, so 8 points per corner make 33. With no points
    // there is no front to copy.
    if (!points.empty()) points.push_back(points.front());

    auto* shape = DrawNode::create();
    shape->addPolygon(points, fill, borderWidth, border);
    return shape;
}

void appendCubicBezier(int startIndex, std::vector<Vec2>& points, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to,
                       int count) {
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        const float u = 1 - t;
        // Overwrites existing elements and never grows the vector; `at` throws if it is too short.
        // A count of 4 samples t at 0, 0.25, 0.5 and 0.75.
        points.at(startIndex + i) =
            from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
    }
}

Action* CommonUIElements::createWiggleAction(Node* node, float amount, float seconds) {
    // Makes width and height change by the same length: a box of 200 by 100 with an amount of 0.1
    // gets a widening of 0.05, which is 10 either way. A box without width is not widened.
    const float widening = node->boxWidth() > 0 ? amount * node->boxHeight() / node->boxWidth() : 0;
    // Both poses are fixed from the scale the node has now, so call this while the node is at
    // rest, not in the middle of a wiggle.
    const Vec2 tall{node->scaleX() - widening, node->scaleY() + amount};
    const Vec2 wide{node->scaleX() + widening, node->scaleY() - amount};
    node->setScale(tall.x, tall.y);
    return forever(
        sequence(sineInOut(scaleTo(seconds / 2, wide.x, wide.y)), sineInOut(scaleTo(seconds / 2, tall.x, tall.y))));
}

Rect CommonUIElements::getCascadeBoundingBox(const Node* node, int tagToSkip) {
    Rect whole = node->size().isEmpty() ? Rect{} : node->worldBox();
    for (const Node* child : node->children()) {
        // Leaves out the child's whole subtree. The starting node itself is not tested for
        // visibility or tag.
        if (!child->isVisible() || child->tag() == tagToSkip) continue;
        const Rect box = getCascadeBoundingBox(child, tagToSkip);
        // An empty box is never joined, as its origin would stretch the result to a place where
        // nothing is drawn.
        if (!box.size.isEmpty()) whole = whole.size.isEmpty() ? box : whole.unionWith(box);
    }
    return whole;
}
