// Defaults for a build with the address sanitizer; ASAN_OPTIONS still overrides them.
//
// The leak checker of GCC 12's runtime works out where a thread's dynamic TLS block starts from the block's address
// alone: one that happens to begin 16 bytes into a page is taken for glibc's own layout, and the header it reads there
// gives it a start and a size that are nonsense. Its tracer then faults while it scans them ("Tracer caught signal
// 11"). The libraries behind libcurl give the main thread such a block as late as their destructors at exit, so whether
// a run trips over it depends only on how its heap happened to be laid out. Without watching `__tls_get_addr` the
// checker still scans those blocks: they are heap chunks, reached from the thread's vector of them.
#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __asan_default_options(); // NOLINT(bugprone-reserved-identifier): the runtime asks for it

extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

#endif
