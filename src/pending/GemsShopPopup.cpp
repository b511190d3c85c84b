/*
 * showGemsShop opens nothing and drops its Callback without calling it.
 */
#include "popups/GemsShopPopup.h"

void GemsShopPopup::showGemsShop(bool, Callback) {}
