#pragma once

#include <string>
#include <vector>

/// The rewarded video that a player may watch before a level. The music rests while it plays; once it is reported
/// watched, the level that was waiting starts with the free advert booster.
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
