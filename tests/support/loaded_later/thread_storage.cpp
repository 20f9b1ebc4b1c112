// A library that keeps storage for each thread and is loaded at run time, as a graphics driver loads its compiler. Its
// storage is allocated on the heap at each thread's first touch.

namespace {

thread_local char storage[48];

}  // namespace

extern "C" char* ThreadStorage() { return storage; }
