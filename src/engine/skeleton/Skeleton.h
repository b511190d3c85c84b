#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ShadedNode.h"

namespace engine {

struct SkeletonAnimation;
struct SkeletonData;

/// A figure of pictures on a tree of bones, with its root at the node's origin. Animations play on numbered
/// tracks, and a higher track overrides what it animates. SkeletonData.h describes the file.
class Skeleton : public ShadedNode {
public:
    /// Never null: missing or damaged files are reported and give an empty figure. `scale` applies to all
    /// lengths in the file.
    static Skeleton* fromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);

    /// Replaces the track's animation. One that does not loop rests on its last pose.
    void setAnimation(int track, const std::string& name, bool loop);
    /// 0 for an animation that is missing.
    float animationDuration(const std::string& name) const;
    /// Empty when the track has none.
    std::string currentAnimation(int track) const;
    void clearTrack(int track) { tracks_.erase(track); }
    void clearTracks() { tracks_.clear(); }
    /// How long a change from one animation to the other is blended; 0 unless set.
    void setMix(const std::string& from, const std::string& to, float seconds) { mixes_[{from, to}] = seconds; }

    /// Gives the slots their own colours back. Bones need no reset: each pose is built from the setup pose.
    void setToSetupPose() { slotColors_.clear(); }
    /// Multiplied with the node's colour for that slot.
    void setSlotColor(const std::string& slot, Color3 color);

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Playback {
        const SkeletonAnimation* animation = nullptr;
        float time = 0;
        bool loop = false;
    };
    struct Track {
        Playback current;
        Playback previous;
        float mixSeconds = 0;
    };

    const SkeletonAnimation* findAnimation(const std::string& name) const;

    RefPtr<SkeletonData> data_;
    float unitScale_ = 1;
    std::map<int, Track> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::map<std::string, Color3> slotColors_;
};

}  // namespace engine
