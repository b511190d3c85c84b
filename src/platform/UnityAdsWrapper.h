#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

/// The rewarded video that a player may watch before a level. The music rests while it plays; once it is reported
/// watched, the free advert booster is the player's. The level that was waiting starts with it when the player is
/// still where the video was offered; otherwise it goes to the next level that they start.
class UnityAdsWrapper {
public:
    class UnityAdsListener {
    public:
        virtual void unityAdsVideoWatched(const std::string& placement) = 0;
        virtual void unityAdsVideoReady(const std::string& placement) = 0;

    protected:
        ~UnityAdsListener() = default;
    };

    static constexpr int kNoLevel = -1;
    /// The level to start after the video.
    static inline int unityAdsSelectedLevel = kNoLevel;
    /// The popup that the player accepted the video from: the level's details. Noted as they accept it, and taken by
    /// its report. The reward takes the player on into the level only from there.
    static inline engine::WeakPtr<engine::Node> offeredFrom;

    UnityAdsWrapper() = delete;

    static void Initialize(const std::string& gameId);
    static bool isReady(const std::string& placement);
    static void show(const std::string& placement);

    static void registerListener(UnityAdsListener* listener);
    static void unregisterListener(UnityAdsListener* listener);

    // The advertising service's reports.
    static void onVideoReady(const std::string& placement);
    static void onVideoWatched(const std::string& placement);

private:
    static inline std::vector<UnityAdsListener*> listeners;
};
