// The graphics driver and the font library keep memory to the end of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL\nleak:libfontconfig\nleak:librsvg\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Its record of the driver threads' local storage can be wrong, which crashes the leak check now and then.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
