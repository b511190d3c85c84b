#pragma once

#include "engine/java/JavaClass.h"

// The three classes through which the game reaches its Java side. Only this folder calls them.
inline constexpr engine::JavaClass kAppActivity("com/quillfen/zazirivur/AppActivity");
inline constexpr engine::JavaClass kConnectivity("com/quillfen/zazirivur/Connectivity");
inline constexpr engine::JavaClass kAdvertWrapper("com/quillfen/zazirivur/UnityAdsWrapper");
