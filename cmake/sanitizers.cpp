// How every program of the sanitized build is checked. Leak checking is on everywhere.

extern "C" {

// Freed memory is watched for hundreds of frames even so, and the usual 256 MB makes every test page in that much.
// The leak checker's tracking of the GL driver's thread-local blocks can read a stale range and crash the checker
// itself, so those blocks are not scanned; no memory of ours lives only there.
const char* __asan_default_options() { return "quarantine_size_mb=64:intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// SDL alone talks to D-Bus, whose library loses a table when a window closes.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// The GL driver keeps memory in its globals for good, which would look lost once it had been unloaded.
int dlclose(void*) { return 0; }
}
