/*
 * Each belt is found again by index, so children, frame prefixes and parts must grow together.
 */
#include "play/board/pieces/Track.h"

void Track::addPart(Node* belt, const std::string& framePrefix, const TrackPart& part) {
    addChild(belt);
    framePrefixes.push_back(framePrefix);
    parts.push_back(part);
}

void Track::animate() {
    for (std::size_t i = 0; i < parts.size(); ++i) children()[i]->run(playFrames(framePrefixes[i], 1, 6, 0.1f));
}
