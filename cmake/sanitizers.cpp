// How every program of the sanitized build is checked. Leak checking is on everywhere, with nothing suppressed.

extern "C" {

// Freed memory is watched for hundreds of frames even so, and the usual 256 MB makes every test page in that much.
const char* __asan_default_options() { return "quarantine_size_mb=64"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The GL driver keeps memory in its globals for good, which would look lost once it had been unloaded.
int dlclose(void*) { return 0; }
}
