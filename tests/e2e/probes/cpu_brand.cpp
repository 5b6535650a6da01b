// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the processor's brand string exactly as CPUID leaves 0x80000002 to
// 0x80000004 give it, up to its first NUL, blanks and all; prints nothing
// where the processor has no brand string. The kernel's "model name" may name
// a virtual processor otherwise, so the log test compares with this.

#include <cstdio>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

int main()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned highest = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(0x80000000u, &highest, &ebx, &ecx, &edx) == 0 || highest < 0x80000004u)
        return 0;
    unsigned words[12] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
        unsigned* w = &words[leaf * 4];
        __get_cpuid(0x80000002u + leaf, &w[0], &w[1], &w[2], &w[3]);
    }
    char brand[sizeof words + 1] = {};
    std::memcpy(brand, words, sizeof words);
    std::fputs(brand, stdout);
#endif
    return 0;
}
