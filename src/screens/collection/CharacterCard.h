#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class CharacterCollectionLayer;

/// One card of the collection: a character's picture and level, and a button that follows the character from
/// locked over idle and counting down to a prize that can be collected. The collection places its `cardSprite`.
class CharacterCard : public Ref {
public:
    /// Where a prize icon sits on a button, in fractions of the button's size.
    struct PrizeIconCoef {
        Vec2 offset;
        float scale = 1;
    };

    /// The label on the event card that the collection keeps up to date.
    static constexpr char kTimeLabelName[] = "timeLabel";

    /// The indices after the last character make cards that are only pictures.
    explicit CharacterCard(int characterIndex);

    /// The size that every card is laid out for.
    static Size cardSize();
    static PrizeIconCoef getPrizeIconCoef(const std::string& frameName);

    bool isExtra() const { return buttonMenu == nullptr; }
    bool contains(Vec2 world) const { return cardSprite->worldBox().contains(world); }

    /// With `replace` false the caller removes the button that was there.
    MenuItem* addActivateButton(bool replace);
    MenuItem* addCollectButton();
    MenuItem* addTimerButton();
    MenuItem* addPrizeIconButton();

    /// Starts the countdown to the first prize.
    void activate();
    /// The same after the ACTIVATE button has popped, in steps of `beat` seconds.
    void activateWithPop(float beat);
    void collectPrize();
    void animateUnlock(float wait);
    void showInformation() const;

    const int index;
    CharacterCollectionLayer* collection = nullptr;
    Vec2 homePosition;
    RefPtr<Sprite> cardSprite;
    Menu* buttonMenu = nullptr;

private:
    void addExpiry();
    void addLevelRibbon();
    void addButtonOfState();
    MenuItem* addCaptionedButton(const char* frame, const std::string& text, Color3 outline, Callback onTap);
    MenuItem* placeButton(Sprite* image, float iconX, Callback onTap);
    void removeActionButton();
    bool tickCountdown();
    void popButton(float beat, Callback replaceButton);
    void animateLockOpening(float wait);
    void animateStars(float wait);
    void animateCircleIntoButton(float wait);

    int level = 0;
    std::string prizeFrameName;
    /// When the running countdown began; 0 while the character is not active.
    long lastPrizeTime = 0;
    long prizeCooldown = 0;
    RefPtr<Sprite> lockSprite;
    RefPtr<MenuItem> actionButton;
    std::vector<RefPtr<Label>> caption;
    std::vector<Sprite*> stars;
};
