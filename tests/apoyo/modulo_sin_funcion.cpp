// A network module of another make: it loads, but has no entry point the program knows.

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int velotip_red_otra_cosa() {
    return 0;
}
