/*
 * Searches the node tree for what is on screen. Every search rests on the list from `shownNodes`,
 * a depth-first walk that puts a parent before its children and leaves out hidden branches. As
 * later nodes lie further in front, the searches for a single node prefer the last match. The
 * pointers belong to the tree, so they should not be kept across frames that may remove nodes.
 */
#include "support/NodeSearch.h"
#include "ui/PopupManager.h"

namespace {

void collectShown(Node* node, std::vector<Node*>& found) {
    // Returning before the children are visited drops the whole branch, even children that are
    // themselves visible. A null root gives an empty list.
    if (!node || !node->isVisible()) return;
    found.push_back(node);
    for (Node* child : node->children()) collectShown(child, found);
}

}  // namespace

std::vector<Node*> shownNodes(Node* root) {
    std::vector<Node*> found;
    collectShown(root, found);
    return found;
}

Node* findNodeWhere(const std::function<bool(Node&)>& matches, Node* root) {
    const std::vector<Node*> nodes = shownNodes(root);
    // Goes through the list backwards, so the first hit is the frontmost node and `matches` is not
    // asked about those behind it.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](Node* node) { return matches(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

Node* findByName(const std::string& name, Node* root) {
    return findNodeWhere([&](Node& node) { return node.name() == name; }, root);
}

Node* findByFrame(const std::string& frameName, Node* root) {
    return findNodeWhere([&](Node& node) { return frameNameOf(&node) == frameName; }, root);
}

Label* findLabel(const std::string& text, Node* root) {
    Label* exact = nullptr;
    Label* containing = nullptr;
    for (Label* label : findNodes<Label>(root)) {
        // The loop runs to the end so that later labels, which are in front, replace earlier ones.
        // An exact match still wins over one that only contains the text: "Play" is preferred to a
        // "Play again" in front of it.
        if (label->text() == text) exact = label;
        if (label->text().find(text) != std::string::npos) containing = label;
    }
    return exact ? exact : containing;
}

bool popupShows(const std::string& text) {
    // Searches only under the popup, so the same text on the screen behind it does not count.
    Node* popup = PopupManager::getInstance()->currentPopup();
    return popup && showsText(text, popup);
}

std::vector<std::string> visibleTexts(Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : findNodes<Label>(root)) {
        if (!label->text().empty()) texts.push_back(label->text());
    }
    return texts;
}

std::string frameNameOf(const Node* node) {
    const SpriteFrame* frame = nullptr;
    // The casts give null for a node of another type, and for a null node too, so both end in an
    // empty name.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) frame = sprite->frame();
    if (const auto* nineSlice = dynamic_cast<const NineSlice*>(node)) frame = nineSlice->frame();
    return frame ? frame->name() : "";
}

MenuItem* buttonOf(Node* node) {
    // Starts at the node itself, so a button is its own answer, and the nearest enclosing one
    // wins.
    for (; node; node = node->parent()) {
        if (auto* button = dynamic_cast<MenuItem*>(node)) return button;
    }
    return nullptr;
}
