// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding ahead: our song decoder against SDL_mixer's loader, the hand-over
// of results for the very bytes they were made from, failures at the same
// call as without the workers, and every way the workers end.

#include "support/PackFiles.h"
#include "support/PlatformFixture.h"

#include "packs/BlockPack.h"
#include "posix/PackFile.h"
#include "sdl/images/DecodeAhead.h"
#include "sdl/sound/DecodedSong.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <time.h>

namespace glimmer::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// An Ogg Vorbis file of a chord, encoded here.
Bytes EncodeOgg(int channels, long rate, double seconds)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    Bytes out;
    ogg_page page;
    const auto put = [&out](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet id, notes, books;
    vorbis_analysis_headerout(&dsp, &comment, &id, &notes, &books);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &notes);
    ogg_stream_packetin(&stream, &books);
    while (ogg_stream_flush(&stream, &page) != 0)
        put(page);
    const auto frames = static_cast<long>(seconds * static_cast<double>(rate));
    for (long done = 0;;) {
        const long piece = std::min(1024L, frames - done);
        if (piece > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(piece));
            for (long i = 0; i < piece; ++i) {
                const double t = static_cast<double>(done + i) / static_cast<double>(rate);
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = static_cast<float>(0.3 * std::sin(2 * 3.14159265 * (440 + 110 * c) * t) +
                                                      0.1 * std::sin(2 * 3.14159265 * 1250 * t));
            }
            done += piece;
        }
        vorbis_analysis_wrote(&dsp, piece > 0 ? static_cast<int>(piece) : 0);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    put(page);
            }
        }
        if (piece <= 0)
            break;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        put(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// The first pages of an Ogg file, up to the first whose granule position is
// set: the Vorbis headers and nothing to play.
Bytes HeadersOnly(const Bytes& ogg)
{
    std::size_t at = 0;
    while (at + 27 <= ogg.size()) {
        std::int64_t granule = 0;
        std::memcpy(&granule, ogg.data() + at + 6, 8);
        if (granule > 0)
            break;
        const std::size_t segments = ogg[at + 26];
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s)
            body += ogg[at + 27 + s];
        at += 27 + segments + body;
    }
    return Bytes(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes WithNoise(Bytes bytes, std::size_t from, std::size_t count)
{
    std::uint32_t x = 2463534242u;
    bytes.resize(std::max(bytes.size(), from + count));
    for (std::size_t i = from; i < from + count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

// A WAV file of a short tone, 16-bit stereo at 44100 Hz.
Bytes MakeWav(int frames)
{
    Bytes wav;
    const auto put = [&wav](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto tag = [&wav](const char* t) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    put(36 + static_cast<std::uint32_t>(frames) * 4, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    tag("data");
    put(static_cast<std::uint32_t>(frames) * 4, 4);
    for (int i = 0; i < frames * 2; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(6000 * std::sin(i * 0.03))), 2);
    return wav;
}

// A block pack of stored entries given as bytes.
void WritePack(const std::string& path, const std::vector<std::pair<std::string, Bytes>>& entries)
{
    PackEntries stored;
    for (const auto& [name, data] : entries)
        stored.emplace_back(name, std::string(data.begin(), data.end()));
    WriteStoredPack(path, stored);
}

// The game's own song, from the data pack the build made.
const Bytes& GameSong()
{
    static const Bytes song = [] {
        Bytes bytes;
        auto pack = OpenPackFile(std::string(GLIMMER_GAME_DIR) + "/GlimmerdeckData.zelk");
        const BlockPackEntry* entry = pack ? pack->Find("music.ogg") : nullptr;
        if (entry != nullptr) {
            bytes.resize(entry->UnpackedSize);
            if (pack->UnpackToMemory(bytes.data(), static_cast<std::int64_t>(bytes.size()), "music.ogg") < 0)
                bytes.clear();
        }
        return bytes;
    }();
    return song;
}

// SDL_mixer's loader at the device's format, as the sound facility used it.
Bytes MixerSamples(const Bytes& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (chunk == nullptr)
        return {};
    Bytes samples(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    return samples;
}

Bytes OurSamples(DecodedSong& song)
{
    if (!song.WaitUntilDone())
        return {};
    return Bytes(song.Samples(), song.Samples() + song.ByteCount());
}

// Where two sample streams first differ, for a readable failure.
::testing::AssertionResult SameSamples(const Bytes& ours, const Bytes& mixers)
{
    if (ours == mixers)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < ours.size() && at < mixers.size() && ours[at] == mixers[at])
        ++at;
    return ::testing::AssertionFailure() << "ours " << ours.size() << " bytes, SDL_mixer's " << mixers.size()
                                         << ", first difference at byte " << at;
}

class AheadTest : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        SoundDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(GameSong().empty()) << "no music.ogg in the built data pack";
    }

    std::string Pack(const std::vector<std::pair<std::string, Bytes>>& entries)
    {
        const std::string path = Temp.File("data.zelk");
        WritePack(path, entries);
        return path;
    }
};

struct SongCase {
    const char* Name;
    std::function<Bytes()> File;
};

class SameSamplesTest : public AheadTest, public ::testing::WithParamInterface<SongCase> {};

// Byte for byte what the game played before, the truncated stream included:
// both decoders stop where the data ends.
TEST_P(SameSamplesTest, OurDecoderGivesSdlMixersSamples)
{
    const Bytes file = GetParam().File();
    DecodedSong song;
    song.Decode(file.data(), file.size());
    const Bytes mixers = MixerSamples(file);
    ASSERT_FALSE(mixers.empty());
    EXPECT_EQ(song.Rate(), 44100);
    EXPECT_EQ(song.Channels(), 2);
    EXPECT_TRUE(SameSamples(OurSamples(song), mixers));
}

INSTANTIATE_TEST_SUITE_P(Songs, SameSamplesTest,
                         ::testing::Values(SongCase{"GameSong", [] { return GameSong(); }},
                                           SongCase{"ChordOf3Seconds", [] { return EncodeOgg(2, 44100, 3.0); }},
                                           SongCase{"GameSongCutAtAThird",
                                                    [] {
                                                        const Bytes& song = GameSong();
                                                        return Bytes(song.begin(),
                                                                     song.begin() +
                                                                         static_cast<std::ptrdiff_t>(song.size() / 3));
                                                    }}),
                         [](const ::testing::TestParamInfo<SongCase>& p) { return std::string(p.param.Name); });

struct RefusedCase {
    const char* Name;
    std::function<Bytes()> File;
    DecodedSong::State Ours;
    bool SoundMade; // what sound_from_memory says, as it did before
};

class WhatOurDecoderLeavesTest : public AheadTest, public ::testing::WithParamInterface<RefusedCase> {};

// What our decoder does not take, or takes at a format the device does not
// play, goes to SDL_mixer's loader: its answer is the facility's answer.
TEST_P(WhatOurDecoderLeavesTest, TheSoundFacilityAnswersAsSdlMixerDoes)
{
    const RefusedCase& c = GetParam();
    const Bytes file = c.File();
    DecodedSong song;
    song.Decode(file.data(), file.size());
    EXPECT_EQ(song.Now(), c.Ours);
    const Bytes mixers = MixerSamples(file);
    EXPECT_EQ(!mixers.empty(), c.SoundMade) << "SDL_mixer's own answer";
    EXPECT_EQ(Platform.Sound.sound_from_memory(0, file.data(), file.size()), c.SoundMade);
    if (c.SoundMade) {
        Platform.Sound.sound_play(0, true);
        EXPECT_EQ(Platform.Sound.sound_status(0), SoundPlaying);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WhatOurDecoderLeavesTest,
    ::testing::Values(
        RefusedCase{"Wav", [] { return MakeWav(4410); }, DecodedSong::State::Refused, true},
        RefusedCase{"OggPageOfNoise",
                    [] {
                        return WithNoise({'O', 'g', 'g', 'S'}, 4, 5000);
                    },
                    DecodedSong::State::Refused, false},
        RefusedCase{"VorbisHeadersOnly", [] { return HeadersOnly(GameSong()); }, DecodedSong::State::Refused, false},
        RefusedCase{"VorbisHeadersThenNoise",
                    [] {
                        const Bytes headers = HeadersOnly(GameSong());
                        return WithNoise(headers, headers.size(), 200000);
                    },
                    DecodedSong::State::Refused, false},
        // Ours decodes it, but at one channel: the device's two are SDL_mixer's to make.
        RefusedCase{"MonoOgg", [] { return EncodeOgg(1, 44100, 0.5); }, DecodedSong::State::Done, true},
        RefusedCase{"OggAt22050", [] { return EncodeOgg(2, 22050, 0.5); }, DecodedSong::State::Done, true}),
    [](const ::testing::TestParamInfo<RefusedCase>& p) { return std::string(p.param.Name); });

// --- The workers ----------------------------------------------------------------

// The nice values of the process's threads now.
std::vector<int> ThreadNiceValues()
{
    std::vector<int> values;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        // A thread that ended since the listing leaves nothing to read.
        if (!std::getline(stat, line) || line.find(')') == std::string::npos)
            continue;
        // After the name in brackets: state is field 3, nice field 19.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int i = 3; i <= 19 && fields >> field; ++i)
            if (i == 19)
                values.push_back(std::stoi(field));
    }
    return values;
}

// The song takes the processor only when the pictures and the game leave it:
// its worker runs at a lower priority than the rest.
TEST_F(AheadTest, TheSongDecodesAtALowerPriority)
{
    DecodeAhead ahead(Pack({{"music.ogg", GameSong()}}), {"music.ogg"});
    std::shared_ptr<DecodedSong> song = ahead.TakeSong(GameSong().data(), GameSong().size());
    ASSERT_NE(song, nullptr);
    std::vector<int> nice;
    bool lower = false;
    while (!lower && song->Now() != DecodedSong::State::Done) {
        nice = ThreadNiceValues();
        lower = std::count(nice.begin(), nice.end(), 10) == 1 && std::count(nice.begin(), nice.end(), 0) >= 1;
    }
    EXPECT_TRUE(lower) << "one worker at nice 10 while the song decodes; last seen: " << ::testing::PrintToString(nice);
    EXPECT_TRUE(song->WaitUntilDone());
}

TEST_F(AheadTest, HandsEachResultOverOnceAndOnlyForTheVeryBytes)
{
    const Bytes song = EncodeOgg(2, 44100, 1.0);
    const Bytes picture = MakePng(3, 2, {0xFF0000FFu, 0x8000FF00u, 0xFFFF0000u, 0u, 0xFFFFFFFFu, 0x40102030u});
    const Bytes broken = WithNoise(MakePng(2, 2, {0xFFu, 0xFFu, 0xFFu, 0xFFu}), 20, 30);
    DecodeAhead ahead(Pack({{"music.ogg", song}, {"a.png", picture}, {"broken.png", broken}}),
                      {"music.ogg", "a.png", "broken.png", "not in the pack.png"});

    Bytes changed = song;
    changed[changed.size() / 2] ^= 1;
    EXPECT_EQ(ahead.TakeSong(changed.data(), changed.size()), nullptr) << "one byte differs";
    EXPECT_EQ(ahead.TakeSong(picture.data(), picture.size()), nullptr) << "a picture is no song";
    const auto taken = ahead.TakeSong(song.data(), song.size());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(ahead.TakeSong(song.data(), song.size()), nullptr) << "taken once";
    DecodedSong here;
    here.Decode(song.data(), song.size());
    EXPECT_TRUE(SameSamples(OurSamples(*taken), OurSamples(here)));

    EXPECT_FALSE(ahead.Take(song.data(), song.size())) << "a song is no picture";
    auto decoded = ahead.Take(picture.data(), picture.size());
    ASSERT_TRUE(decoded);
    bool hasAlpha = false;
    const SurfacePtr now = DecodePictureNow(picture.data(), picture.size(), &hasAlpha);
    ASSERT_TRUE(decoded->Pixels && now);
    EXPECT_EQ(decoded->HasAlpha, hasAlpha);
    ASSERT_EQ(decoded->Pixels->w, now->w);
    ASSERT_EQ(decoded->Pixels->h, now->h);
    for (int y = 0; y < now->h; ++y)
        for (int x = 0; x < now->w; ++x)
            EXPECT_EQ(Pixel(decoded->Pixels.get(), x, y), Pixel(now.get(), x, y)) << x << "," << y;
    EXPECT_FALSE(ahead.Take(picture.data(), picture.size())) << "taken once";

    // A picture that does not decode is handed over as such: no second try.
    auto failed = ahead.Take(broken.data(), broken.size());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Pixels, nullptr);
    EXPECT_EQ(DecodePictureNow(broken.data(), broken.size(), nullptr), nullptr);
}

TEST_F(AheadTest, WithoutAPackNothingIsHandedOver)
{
    const Bytes song = EncodeOgg(2, 44100, 0.2);
    DecodeAhead ahead(Temp.File("no such pack.zelk"), {"music.ogg"});
    EXPECT_EQ(ahead.TakeSong(song.data(), song.size()), nullptr);
}

// DecodePicture, through which sprites and images decode, asks the workers
// first; a result it took is gone, so the next asker decodes for itself.
TEST_F(AheadTest, DecodePictureTakesWhatTheWorkersMade)
{
    const Bytes picture = MakePng(4, 4, std::vector<Colour>(16, 0xFF336699u));
    {
        DecodeAhead ahead(Pack({{"p.png", picture}}), {"p.png"});
        bool hasAlpha = true;
        const SurfacePtr first = DecodePicture(&ahead, picture.data(), picture.size(), &hasAlpha);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Pixel(first.get(), 3, 3), 0xFF336699u);
        EXPECT_FALSE(ahead.Take(picture.data(), picture.size())) << "already taken by DecodePicture";
        EXPECT_NE(DecodePicture(&ahead, picture.data(), picture.size(), &hasAlpha), nullptr) << "decoded anew";
    }
}

// The platform hands the hint to the workers and takes them back down on release.
TEST_F(AheadTest, ThePlatformsHintLeadsTheSongAndPicturesToTheWorkers)
{
    const Bytes picture = MakePng(2, 2, std::vector<Colour>(4, 0xFF00FF00u));
    const std::string pack = Pack({{"music.ogg", GameSong()}, {"p.png", picture}});
    Platform.Process.decode_ahead(pack, {"music.ogg", "p.png"});
    DecodeAhead* ahead = Owner.DecodingAhead();
    ASSERT_NE(ahead, nullptr);
    ASSERT_TRUE(Platform.Sound.sound_from_memory(0, GameSong().data(), GameSong().size()));
    EXPECT_EQ(ahead->TakeSong(GameSong().data(), GameSong().size()), nullptr) << "the sound took it";
    Platform.Sound.sound_play(0, true);
    EXPECT_EQ(Platform.Sound.sound_status(0), SoundPlaying);
    Platform.Process.platform_release();
    EXPECT_EQ(Owner.DecodingAhead(), nullptr) << "no pointer to workers that are gone";
}

// A failing song ends at the same call as without the workers.
TEST_F(AheadTest, ASongThatDoesNotDecodeFailsAtTheSoundStepAsBefore)
{
    const Bytes headers = HeadersOnly(GameSong());
    const Bytes broken = WithNoise(headers, headers.size(), 100000);
    for (const Bytes& file : {headers, broken}) {
        Platform.Process.decode_ahead(Pack({{"music.ogg", file}}), {"music.ogg"});
        EXPECT_FALSE(Platform.Sound.sound_from_memory(0, file.data(), file.size()));
        EXPECT_EQ(Platform.Sound.sound_status(0), SoundMissing);
    }
}

// Processor time of every thread of the process: unlike the clock on the
// wall, it does not grow while a loaded machine runs others.
Clock::duration ProcessTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Ending while the song is still decoding: the release cuts it short and
// joins the workers; nothing waits for the whole song.
TEST_F(AheadTest, ReleaseCutsAStillDecodingSongShort)
{
    const auto wholeStart = ProcessTime();
    DecodedSong whole;
    whole.Decode(GameSong().data(), GameSong().size());
    const auto wholeTime = ProcessTime() - wholeStart;

    for (const bool taken : {false, true}) {
        Platform.Process.decode_ahead(Pack({{"music.ogg", GameSong()}}), {"music.ogg"});
        if (taken) {
            ASSERT_TRUE(Platform.Sound.sound_from_memory(0, GameSong().data(), GameSong().size()));
        }
        const auto start = ProcessTime();
        Platform.Process.platform_release();
        EXPECT_LT(ProcessTime() - start, wholeTime / 2) << (taken ? "taken by the sound" : "not taken");
        ASSERT_TRUE(Platform.Process.sound_init());
    }
}

// A song taken by its sound belongs to the sound: workers going away (a new
// hint) do not cut it short.
TEST_F(AheadTest, ATakenSongOutlivesItsWorkers)
{
    const Bytes song = EncodeOgg(2, 44100, 4.0);
    std::shared_ptr<DecodedSong> taken;
    {
        DecodeAhead ahead(Pack({{"music.ogg", song}}), {"music.ogg"});
        taken = ahead.TakeSong(song.data(), song.size());
        ASSERT_NE(taken, nullptr);
    }
    DecodedSong here;
    here.Decode(song.data(), song.size());
    EXPECT_TRUE(SameSamples(OurSamples(*taken), OurSamples(here)));
}

// The way every fatal error ends: EndProgram releases the platform and exits
// while the workers are busy; the process ends with status 0, no terminate.
TEST(AheadEndTest, EndingTheProcessWhileDecodingExitsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without the song there would be nothing to decode, and nothing to end.
    ASSERT_FALSE(GameSong().empty()) << "no music.ogg in the built data pack";
    TempDir temp;
    WritePack(temp.File("data.zelk"), {{"music.ogg", GameSong()}, {"a.png", MakePng(1, 1, {0xFFFFFFFFu})}});
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", temp.File("audio.raw").c_str(), 1);
    EXPECT_EXIT(
        {
            SdlFacilities owner;
            Facilities platform = owner.Hand();
            platform.Process.platform_init();
            platform.Process.sound_init();
            platform.Process.decode_ahead(temp.File("data.zelk"), {"music.ogg", "a.png"});
            // The workers have the hint, and the sound takes the song they are still
            // decoding; either missing ends with another status.
            if (owner.DecodingAhead() == nullptr)
                std::_Exit(3);
            if (!platform.Sound.sound_from_memory(0, GameSong().data(), GameSong().size()))
                std::_Exit(4);
            platform.Process.end_process(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace glimmer::testing
