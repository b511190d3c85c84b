/*
 * Shows shop prices at once and corrects them when the store answers. The listener registers
 * itself when built, fills every label listed under the product a price arrives for, and
 * unregisters when the content exits.
 */
#include <memory>

#include "popups/CommonPopups.h"

void CommonPopups::PriceLabelListener::follow(Node* content, const Labels& labels) {
    // The exit callback owns the listener. It is built, and so registered, before the prices are
    // requested below, so that an early answer finds it.
    content->setExitCallback([listener = std::make_shared<PriceLabelListener>(labels)] {
        PurchaseManager::getInstance()->unregisterProductPriceListener(listener.get());
    });

    std::vector<std::string> productIds;
    for (const auto& entry : labels) productIds.push_back(entry.first);
    PurchaseManager::getInstance()->requestPurchasePrices(productIds);
}

CommonPopups::PriceLabelListener::PriceLabelListener(Labels labels) : labels(std::move(labels)) {
    PurchaseManager::getInstance()->registerProductPriceListener(this);
}

CommonPopups::PriceLabelListener::~PriceLabelListener() {
    PurchaseManager::getInstance()->unregisterProductPriceListener(this);
}

void CommonPopups::PriceLabelListener::productPriceReceived(const std::string& productId, const std::string& price) {
    const auto entry = labels.find(productId);
    if (entry == labels.end()) return;

    // The new price takes the room of the old one.
    for (Label* label : entry->second) {
        const float room = label->boxWidth();
        label->setText(price);
        // With 120 of room and a text 150 wide, the scale becomes 0.8. A shorter text is enlarged
        // in the same way.
        if (room > 0 && label->width() > 0) label->setScale(room / label->width());
    }
}
