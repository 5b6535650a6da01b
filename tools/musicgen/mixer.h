#pragma once
// Placing the rendered notes in the stereo field, in a room, as a seamless loop.

#include <cstdint>
#include <span>
#include <vector>

#include "effects.h"
#include "score.h"

namespace musicgen {

// Adds sound into a loop-long bus from start on; whatever runs past the end
// of the bus comes back in at its beginning.
void addWrapped(std::vector<float>& bus, std::span<const float> sound, std::int64_t start, float gain);

// Every note of the score rendered, panned and sent to the room; exactly
// lengthTicks * kSamplesPerTick frames.
Stereo mixLoop(const Score& score);

// Scales both channels together so the loudest sample sits at peakDb.
// Silence stays silence.
void normalizePeak(Stereo& audio, double peakDb);

}  // namespace musicgen
