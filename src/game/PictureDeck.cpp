// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PictureDeck.h"

#include "config/Log.h"
#include "config/PicturesFolder.h"
#include "game/Board.h"
#include "platform/Facilities.h"
#include "presentation/AssetLoading.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

#include <algorithm>
#include <utility>

namespace glimmer {

namespace {

// Pictures made ahead beyond a deal's, to stand in for any that fail.
constexpr std::int64_t SparePictures = 4;
// How long a deal waits for looks still running, in pauses of LookPauseMs.
constexpr int LookPauses = 300;
constexpr int LookPauseMs = 10;
// The note stays four seconds and fades out over its last half second.
constexpr std::int64_t NoteFrames = 240;
constexpr std::int64_t NoteFadeFrames = 30;
// The note's foot stands this far above the screen's.
constexpr std::int64_t NoteLift = 60;

std::string ParentOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == 0 ? std::string("/") : slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The preferences file keeps one line per value, trimmed: a path that would
// not come back from it as it went in is used, but not kept.
bool Keepable(const std::string& path)
{
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return !path.empty() && std::none_of(path.begin(), path.end(), control) && path.back() != ' ' &&
           path.back() != '\t';
}

const PhotoFolder* FoundFolder(const GameState& g, const std::string& path)
{
    const auto at = std::find_if(g.Deck.Found.begin(), g.Deck.Found.end(),
                                 [&path](const PhotoFolder& folder) { return folder.Path == path; });
    return at == g.Deck.Found.end() ? nullptr : &*at;
}

std::string ShownName(const GameState& g, const std::string& path)
{
    const PhotoFolder* folder = FoundFolder(g, path);
    return folder != nullptr ? folder->Name : path.substr(path.rfind('/') + 1);
}

void LookAgain(GameState& g)
{
    if (!g.Deck.Root.empty()) {
        g.Photos.photos_look(g.Deck.Root, true);
    }
    for (const std::string& other : g.Deck.Others) {
        g.Photos.photos_look(other, false);
    }
    g.Deck.Looking = true;
}

void KeepAsOther(GameState& g, const std::string& folder)
{
    const bool inRoot = folder == g.Deck.Root || ParentOf(folder) == g.Deck.Root;
    if (!inRoot && std::find(g.Deck.Others.begin(), g.Deck.Others.end(), folder) == g.Deck.Others.end()) {
        g.Deck.Others.push_back(folder);
    }
}

void ShowNote(GameState& g, const char* key, const char* english, const std::string& name)
{
    RenderPicturesNote(g, key, english, name);
    g.Deck.NoteFrames = NoteFrames;
}

// Once, when the first looks end: a chosen folder that is gone or holds too few pictures means Winter.
void CheckChoice(GameState& g)
{
    if (g.Pictures.empty()) {
        return;
    }
    const PhotoFolder* folder = FoundFolder(g, g.Pictures);
    if (folder == nullptr || folder->Pictures < FewestPictures) {
        LogLine(g, "Pictures (" + g.Pictures + "): " +
                       (folder == nullptr ? std::string("not found")
                                          : std::to_string(folder->Pictures) + " usable pictures") +
                       ", the winter pictures instead");
        g.Pictures.clear();
    }
}

void TakeDrop(GameState& g)
{
    const std::string folder = std::exchange(g.Deck.Dropped, std::string());
    const PhotoFolder* found = FoundFolder(g, folder);
    const std::string name = ShownName(g, folder);
    if (found == nullptr || found->Pictures < FewestPictures) {
        LogLine(g, "Pictures dropped (" + folder + "): too few usable pictures");
        ShowNote(g, "tMenuFEWPICTURES", "Too few pictures in %1: it takes 6 or more", name);
        return;
    }
    KeepAsOther(g, folder);
    g.Pictures = folder;
    g.PendingPictures = folder;
    if (!Keepable(folder)) {
        LogLine(g, "Pictures (" + folder + "): used, but its name cannot be kept in the preferences");
    }
    LogLine(g, "Pictures: " + folder);
    ShowNote(g, "tMenuNEWPICTURES", "From the next deal on: the pictures of %1", name);
    g.Deck.AheadWanted = true;
}

void LogLeftOut(GameState& g)
{
    for (const std::string& line : g.Photos.photos_left_out()) {
        LogLine(g, line);
    }
}

// What ended looks found, once they all have.
bool TakeLooks(GameState& g)
{
    std::vector<PhotoFolder> found;
    if (!g.Photos.photos_folders(found)) {
        return false;
    }
    g.Deck.Looking = false;
    g.Deck.Found.clear();
    for (PhotoFolder& folder : found) {
        if (FoundFolder(g, folder.Path) == nullptr) {
            g.Deck.Found.push_back(std::move(folder));
        }
    }
    if (!g.Deck.ChoiceChecked) {
        g.Deck.ChoiceChecked = true;
        CheckChoice(g);
    }
    if (!g.Deck.Dropped.empty()) {
        TakeDrop(g);
    }
    if (g.Scene == SceneSettings) {
        ShowPendingPictures(g);
    }
    g.Deck.AheadWanted = true;
    return true;
}

void WaitForLooks(GameState& g)
{
    for (int pause = 0; g.Deck.Looking && !TakeLooks(g) && pause < LookPauses; ++pause) {
        g.System.sleep_ms(LookPauseMs);
    }
}

// count of files at random, without repeats.
std::vector<std::string> Draw(GameState& g, std::vector<std::string> files, std::size_t count)
{
    count = std::min(count, files.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto j = static_cast<std::size_t>(
            g.System.random(static_cast<std::int64_t>(i), static_cast<std::int64_t>(files.size()) - 1));
        std::swap(files[i], files[j]);
    }
    files.resize(count);
    return files;
}

// The next deal's pictures drawn and their faces started, unless those drawn
// before still suit the folder, its files and the board.
void PrepareAhead(GameState& g)
{
    PictureDeck& deck = g.Deck;
    if (g.Pictures.empty()) {
        deck.Ahead.clear();
        return;
    }
    const std::vector<std::string> files = g.Photos.photos_files(g.Pictures);
    const std::int64_t cards = BoardCardsFor(static_cast<std::int64_t>(files.size()), g.Cards);
    const auto stillThere = [&files](const std::string& file) {
        return std::find(files.begin(), files.end(), file) != files.end();
    };
    if (cards == 0) {
        deck.Ahead.clear();
        return;
    }
    if (!deck.Ahead.empty() && deck.AheadFolder == g.Pictures && deck.AheadCards == cards &&
        deck.AheadEdge == g.CardSize && std::all_of(deck.Ahead.begin(), deck.Ahead.end(), stillThere)) {
        return;
    }
    deck.Ahead = Draw(g, files, static_cast<std::size_t>(cards / 2 + SparePictures));
    deck.AheadFolder = g.Pictures;
    deck.AheadCards = cards;
    deck.AheadEdge = g.CardSize;
    g.Photos.photos_prepare(deck.Ahead, g.CardSize);
}

void PutWinterFaces(GameState& g)
{
    if (g.Deck.OnFaces.empty()) {
        return;
    }
    g.Deck.OnFaces.clear();
    if (!LoadCardFaces(g)) {
        LogLine(g, "Pictures: the winter pictures could not be loaded again");
    }
}

} // namespace

void StartLookingForPictures(GameState& g)
{
    g.Deck.Root = PicturesFolder(g);
    if (!g.Pictures.empty()) {
        g.Pictures = WithoutTrailingSlashes(g.Pictures);
        KeepAsOther(g, g.Pictures);
    }
    LookAgain(g);
}

void FollowPictures(GameState& g)
{
    LogLeftOut(g);
    if (g.Deck.Looking) {
        TakeLooks(g);
    }
    if (g.Deck.AheadWanted && !g.Deck.Looking) {
        g.Deck.AheadWanted = false;
        PrepareAhead(g);
    }
    if (g.Deck.NoteFrames > 0) {
        --g.Deck.NoteFrames;
    }
}

void DropPictures(GameState& g, const std::string& path)
{
    const std::string dropped = WithoutTrailingSlashes(path);
    const std::string folder = g.Files.is_directory(dropped) ? dropped : ParentOf(dropped);
    if (folder.empty()) {
        return;
    }
    g.Deck.Dropped = folder;
    g.Photos.photos_look(folder, false);
    g.Deck.Looking = true;
}

std::vector<PhotoFolder> PictureChoices(const GameState& g)
{
    std::vector<PhotoFolder> choices;
    for (const PhotoFolder& folder : g.Deck.Found) {
        if (folder.Pictures >= FewestPictures) {
            choices.push_back(folder);
        }
    }
    return choices;
}

std::int64_t PutPicturesOnFaces(GameState& g)
{
    if (g.Pictures.empty()) {
        PutWinterFaces(g);
        return 0;
    }
    WaitForLooks(g);
    PrepareAhead(g);
    PictureDeck& deck = g.Deck;
    const auto wanted = static_cast<std::size_t>(deck.AheadCards / 2);
    std::vector<std::string> made;
    for (std::size_t i = 0; i < deck.Ahead.size() && made.size() < wanted; ++i) {
        if (g.Photos.photos_sprite(FirstFaceSprite + static_cast<int>(made.size()), static_cast<std::int64_t>(i))) {
            made.push_back(deck.Ahead[i]);
        }
    }
    LogLeftOut(g);
    // A deal takes what was drawn for it; the next one looks again and draws anew.
    deck.Ahead.clear();
    LookAgain(g);
    if (BoardCardsFor(static_cast<std::int64_t>(made.size()), g.Cards) == 0) {
        LogLine(g, "Pictures (" + g.Pictures + "): too few usable pictures, the winter pictures for this deal");
        // The faces made of this deal's pictures, or of the last deal's, go back to winter.
        if (!made.empty()) {
            deck.OnFaces = std::move(made);
        }
        PutWinterFaces(g);
        return 0;
    }
    deck.OnFaces = std::move(made);
    return static_cast<std::int64_t>(deck.OnFaces.size());
}

void RemakePictureFaces(GameState& g)
{
    PictureDeck& deck = g.Deck;
    deck.Ahead.clear();
    deck.AheadWanted = true;
    if (deck.OnFaces.empty()) {
        return;
    }
    g.Photos.photos_prepare(deck.OnFaces, g.CardSize);
    for (std::size_t i = 0; i < deck.OnFaces.size(); ++i) {
        // One that fails keeps its winter face: both cards of its pair still show the same.
        g.Photos.photos_sprite(FirstFaceSprite + static_cast<int>(i), static_cast<std::int64_t>(i));
    }
    LogLeftOut(g);
}

std::int64_t PictureChoiceCount(const GameState& g)
{
    return std::count_if(g.Deck.Found.begin(), g.Deck.Found.end(),
                         [](const PhotoFolder& folder) { return folder.Pictures >= FewestPictures; });
}

// Drawn every frame of the settings: counted in place, nothing copied.
std::int64_t PendingPicturesRow(const GameState& g)
{
    std::int64_t row = 0;
    for (const PhotoFolder& folder : g.Deck.Found) {
        if (folder.Pictures < FewestPictures) {
            continue;
        }
        ++row;
        if (folder.Path == g.PendingPictures) {
            return row;
        }
    }
    return 0;
}

void ShowPendingPictures(GameState& g)
{
    const std::int64_t row = PendingPicturesRow(g);
    if (row > 0) {
        RenderPicturesChoice(g, &PictureChoices(g)[static_cast<std::size_t>(row - 1)]);
    } else if (!g.PendingPictures.empty()) {
        // Chosen, but its look has not ended yet: the name alone.
        const PhotoFolder unknown{g.PendingPictures, ShownName(g, g.PendingPictures), -1};
        RenderPicturesChoice(g, &unknown);
    } else {
        RenderPicturesChoice(g, nullptr);
    }
}

void PicturesChosen(GameState& g)
{
    g.Deck.AheadWanted = true;
}

void DrawPicturesNote(GameState& g)
{
    if (g.Deck.NoteFrames <= 0) {
        return;
    }
    const std::int64_t width = g.Sprites.sprite_width(SpritePicturesNote);
    const std::int64_t height = g.Sprites.sprite_height(SpritePicturesNote);
    const std::int64_t intensity = std::min<std::int64_t>(255, g.Deck.NoteFrames * 255 / NoteFadeFrames);
    g.Sprites.sprite_draw_blended(SpritePicturesNote, (g.ScreenWidth - width) / 2,
                                  g.ScreenHeight - Scaled(g, NoteLift) - height, intensity);
}

} // namespace glimmer
