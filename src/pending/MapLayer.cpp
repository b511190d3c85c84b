/*
 * addFriendsIcons has an empty body, so calling it adds nothing.
 */
#include "screens/map/MapLayer.h"

void MapLayer::addFriendsIcons() {}
