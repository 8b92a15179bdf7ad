// Tells the leak checker about memory that the system's libraries keep to the end in ways it cannot follow.

#if __has_feature(address_sanitizer)

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:_mesa.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The graphics driver stays loaded: unloading it would orphan its caches and leave their stacks without a name.
extern "C" int dlclose(void*) noexcept { return 0; }

#endif
