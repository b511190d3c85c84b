#pragma once

#include "ui/CommonUIElements.h"

/// The box that hangs under `popup`, with its button; null when the popup gets none.
Node* createPopupDropdown(const PopupFrameOptions& options, Node* popup);
