#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Finding what the player can see. A search looks at `root` and what lies under it, passes over hidden branches,
// and gives the frontmost match or null; lists run from back to front.

std::vector<Node*> shownNodes(Node* root = runningScene());

template <class T>
std::vector<T*> findNodes(Node* root = runningScene()) {
    std::vector<T*> found;
    for (Node* node : shownNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

template <class T>
T* findNode(Node* root = runningScene()) {
    const std::vector<T*> found = findNodes<T>(root);
    return found.empty() ? nullptr : found.back();
}

Node* findNodeWhere(const std::function<bool(Node&)>& matches, Node* root = runningScene());
Node* findByName(const std::string& name, Node* root = runningScene());
/// A sprite or nine-slice that shows this frame.
Node* findByFrame(const std::string& frameName, Node* root = runningScene());
/// A label with exactly this text or, failing that, one that contains it.
Label* findLabel(const std::string& text, Node* root = runningScene());
inline bool showsText(const std::string& text, Node* root = runningScene()) {
    return findLabel(text, root) != nullptr;
}
/// Whether there is a current popup and it shows the text.
bool popupShows(const std::string& text);
std::vector<std::string> visibleTexts(Node* root = runningScene());

/// Empty for a node that shows no frame.
std::string frameNameOf(const Node* node);
/// The menu item that a node is, or lies in.
MenuItem* buttonOf(Node* node);
