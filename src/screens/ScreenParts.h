#pragma once

#include "engine/Engine.h"

class GameManager;

// What the screens have in common.

GameManager* game();

void playMapMusic(Node* screen);

/// Asks the social network for the player's pending requests and own picture.
void queryRequestsAndPicture();
/// While the player could log in to the social network and has not, looks in every frame whether that happened.
void awaitFacebookLogin(Node* owner, Callback onLogin);

/// Scales a sprite evenly until it covers `area`, and hands it back.
Sprite* scaledToCover(Sprite* sprite, Size area);

/// For ever: taller and thinner by `amount`, then shorter and wider, in `seconds` each.
Action* breathe(float seconds, float amount, float scale = 1);
/// For ever: up by `height` and down again, in `seconds` each.
Action* bob(float seconds, float height);

/// Makes a layer the popup round this frame: of the frame's size, and anchored at its centre.
void wrapPopupFrame(Layer* layer, Node* frame);

/// The green button in a gold mount that leads on from a celebration. The caption's size and its limit, if any, are
/// fractions of the button's.
Sprite* goldMountedButton(const std::string& caption, float captionSize, Callback onTap, float captionLimit = 0);

/// The time left of an event: minutes and seconds, after the hours unless there are none.
std::string eventCountdownText(long seconds);
