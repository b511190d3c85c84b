#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

// A skeleton file is one JSON object. Lengths are in the skeleton's units with y up, angles in degrees
// clockwise, times in seconds; every number may be left out.
//
//   "bones":      [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}], parents first
//   "pictures":   {name: {"frame", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"}}: a frame of the
//                 atlas (by default the one of the same name), its centre on its bone, and its untrimmed size
//   "slots":      [{"name", "bone", "picture"}], back to front; without a picture the slot starts empty
//   "animations": {name: {"duration",
//                         "bones": {bone: {channel: [[time, value], ...]}},
//                         "slots": {slot: [[time, picture or ""], ...]}}}
//
// The channels "x", "y" and "rotation" are added to the setup pose; "scaleX" and "scaleY" multiply it.
// Values ease in and out between keys; a key with "linear" as third item runs straight to the next.

namespace engine {

/// The place of a bone in its parent, or of a picture on its bone.
struct Pose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    Transform transform() const { return Transform::make({x, y}, rotation, {scaleX, scaleY}); }
};

struct SkeletonAnimation {
    static constexpr int kNoPicture = -1;

    struct Key {
        float time = 0;
        float value = 0;
        bool linear = false;
    };
    /// One value of one bone over time. The keys, of which there is at least one, hold finished values.
    struct Channel {
        int bone = 0;
        float Pose::*member = nullptr;
        std::vector<Key> keys;

        float valueAt(float time) const;
    };
    /// From `time` on, the slot shows that picture.
    struct Swap {
        float time = 0;
        int slot = 0;
        int picture = kNoPicture;
    };

    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
    std::vector<Swap> swaps;
};

/// The contents of a skeleton file, with the frames of its atlas.
struct SkeletonData : Ref {
    static constexpr int kNoParent = -1;

    struct Bone {
        std::string name;
        int parent = kNoParent;
        Pose setup;
    };
    struct Picture {
        std::string name;
        RefPtr<SpriteFrame> frame;
        /// From the frame's space to the bone's.
        Transform toBone;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int picture = SkeletonAnimation::kNoPicture;
    };

    /// Null, and reported as missing, when a file is absent or damaged.
    static SkeletonData* load(const std::string& jsonFile, const std::string& atlasFile);

    std::vector<Bone> bones;
    std::vector<Picture> pictures;
    std::vector<Slot> slots;
    std::map<std::string, SkeletonAnimation> animations;
};

}  // namespace engine
