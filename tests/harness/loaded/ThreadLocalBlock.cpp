// A library that the leak check's test loads under many names. Each copy has a block of thread-local storage of its
// own, which the C library allocates for a thread when the thread first uses it.

namespace {

constexpr int kPlaces = 5;
thread_local void* places[kPlaces];

}  // namespace

/// Keeps `object` in this thread's block of the library and gives where it is kept.
extern "C" void* const* keepInThreadLocalBlock(void* object) {
    places[0] = object;
    return places;
}
