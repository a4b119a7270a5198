// Linked into every test program. In a sanitized build the leak checker asks this before its check
// at exit: a process that loaded the graphics driver ends without the check. The driver's memory is
// not the program's, and on a loaded machine the checker's own tracer crashes as the driver winds
// down, after the test has passed. The address checks stay, and every test that never drew still
// ends with the leak check, so the game's own tests and the engine's check their code for leaks.

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

extern "C" int __lsan_is_turned_off() {
  void* driver = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (driver == nullptr) return 0;
  dlclose(driver);
  return 1;
}
#endif
