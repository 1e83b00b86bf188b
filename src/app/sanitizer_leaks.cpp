// Linked into kelo in sanitizer builds only, so that a clean window run
// exits 0 under LeakSanitizer. Two system libraries that a window brings in
// would fail it. libdbus keeps an allocation for the whole run and never
// frees it: not reported. The Mesa driver behind the X server's GL holds its
// allocations until it is unloaded, and after that they look leaked, from a
// library the report cannot even name: libraries stay loaded until the
// process ends.

extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
