/*
 * Both methods are empty, so feedback::gameServicesChanged alters nothing by calling them.
 */
#include "screens/SettingsMenuGameCenter.h"

void SettingsMenuGameCenter::enableGameCenter() {}
void SettingsMenuGameCenter::disableGameCenter() {}
