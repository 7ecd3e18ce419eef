// The graphics driver and the font library keep memory to the end of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL\nleak:libfontconfig\nleak:librsvg\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
