#pragma once

// What the program and its network module agree on. The module (libvelotip_red.so) holds the
// HTTP transfer and is loaded on first use, so that the network libraries are mapped only once
// something is downloaded. Plain C types only: the two sides are built apart.

#ifdef __cplusplus
extern "C" {
#endif

// Name of the module's file and of its entry point.
#define VELOTIP_MODULO_RED "libvelotip_red.so"
#define VELOTIP_FUNCION_RED "velotip_red_descargar_1"

// Reads the document at `url` (UTF-8, NUL-terminated) over HTTP(S) into `cuerpo`, at most
// `capacidad` bytes, stores how many were read in `*leidos`, and returns 1 when the server
// answered, 0 when it could not be reached. Blocking, with its own event loop; ends when
// `plazoMs` runs out or the calling thread is asked to stop, keeping the bytes read so far.
typedef int (*VelotipFuncionRed)(const char *url, int plazoMs, char *cuerpo, int capacidad,
                                 int *leidos);

#ifdef __cplusplus
}
#endif
