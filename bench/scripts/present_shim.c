// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Preloaded into an SDL program, logs every SDL_RenderPresent without
 * changing the program: one line per present to the file named by
 * GLIMMER_PRESENT_LOG, "<monotonic ns before> <monotonic ns after> <realtime ns after>".
 * The first line, "load <monotonic ns> <realtime ns>", is when the shim was
 * loaded (after the dynamic linker, before main). Lines are written at once
 * with write(2), so a killed process loses none.
 *   cc -O2 -shared -fPIC -o present_shim.so present_shim.c -ldl */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*PresentFunction)(void* renderer);

static int log_fd = -1;
static PresentFunction real_present;

static long long nanoseconds(clockid_t clock)
{
    struct timespec now;
    clock_gettime(clock, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void log_line(const char* line, int length)
{
    if (log_fd >= 0 && length > 0 && write(log_fd, line, (size_t)length) < 0)
        log_fd = -1;
}

__attribute__((constructor)) static void open_log(void)
{
    const char* path = getenv("GLIMMER_PRESENT_LOG");
    if (path == NULL || *path == '\0')
        return;
    log_fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    char line[96];
    log_line(line, snprintf(line, sizeof line, "load %lld %lld\n", nanoseconds(CLOCK_MONOTONIC),
                            nanoseconds(CLOCK_REALTIME)));
}

void SDL_RenderPresent(void* renderer)
{
    if (real_present == NULL)
        real_present = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const long long before = nanoseconds(CLOCK_MONOTONIC);
    if (real_present != NULL)
        real_present(renderer);
    char line[96];
    log_line(line, snprintf(line, sizeof line, "%lld %lld %lld\n", before, nanoseconds(CLOCK_MONOTONIC),
                            nanoseconds(CLOCK_REALTIME)));
}
