#pragma once

#include "model/GameManager.h"

class DialogLayer;

/// The host of a story dialog. A dialog does not own its host, which must outlive it.
class DialogDelegate {
public:
    /// A step without a speaker begins. True takes over: the dialog then lets touches through and waits for
    /// `DialogLayer::dialogDelegateHasCompletedInteraction`.
    virtual bool dialogDelegateStartInteraction(DialogLayer* dialog) = 0;
    virtual void dialogHasEnded(int level, GameManager::DialogLocation location, bool skipped) = 0;

protected:
    ~DialogDelegate() = default;
};
