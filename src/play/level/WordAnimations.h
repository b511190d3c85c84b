#pragma once

#include "engine/Engine.h"
#include "play/board/GridLayerDelegate.h"

/// The lettering of an event, in a node the size of the screen. Once added it plays, runs the completion and
/// removes itself. Null for the events that have no word.
Node* makeEventWord(GridLayerDelegate::EventAnimationType event, Size screen, Callback completion);
