#pragma once

class Meter;

/// Whoever keeps the lives and gems meters on screen up to date. A meter subscribes when it is built and
/// unsubscribes when it is destroyed.
class MeterBroadcaster {
public:
    virtual void subscribeMeter(Meter* meter) = 0;
    virtual void unsubscribeMeter(Meter* meter) = 0;

protected:
    ~MeterBroadcaster() = default;
};
