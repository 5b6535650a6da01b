// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/photos/PhotoScan.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmer {

namespace {

// Lists the usable pictures of one folder and, when asked, of the folders directly in it.
// LookThrough tidies the path and hands each opened directory to ReadFolder, which filters and
// sorts the raw names; Picked then joins them to full paths. Names stay raw bytes for opening
// files and pass through ShownName only where they are shown or logged. Lines about unusable
// pictures from every folder gather in the one LeftOut list of the result. Nothing is kept between
// calls.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The root is the one tidied path that ends in a slash; joining it the usual way would give
// //a.png instead of /a.png.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Counts on a path without trailing slashes, as TidyFolderPath leaves it: /home/Photos gives
// Photos, but /home/Photos/ would give an empty name.
std::string LastPart(const std::string& path)
{
    if (path == "/")
        return path;
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Entries {
    std::vector<std::string> Pictures;
    std::vector<std::string> Folders;
};

// Reads at most MaxFolderEntries entries of the open folder: pictures that
// are usable, left-out lines for those that are not, and the folders in it.
Entries ReadFolder(DIR* dir, const std::string& path, bool wantFolders, std::vector<std::string>& leftOut)
{
    Entries found;
    const int fd = dirfd(dir);
    std::int64_t read = 0;
    while (read < MaxFolderEntries) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (entry == nullptr)
            break;
        // Hidden entries and those that are no picture count too, so the limit bounds the work and
        // not just the result.
        ++read;
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        const bool picture = HasPictureExtension(name);
        // Some file systems report no type, and a link may lead to a folder, so both go on to
        // fstatat, which decides.
        const bool maybeFolder =
            wantFolders && (entry->d_type == DT_DIR || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN);
        if (!picture && !maybeFolder)
            continue;
        // Links are followed, to a picture or a folder; stat only looks, it
        // never opens, so a link to a device or a FIFO is seen for what it is.
        struct stat info {};
        if (fstatat(fd, name.c_str(), &info, 0) != 0) {
            if (picture)
                leftOut.push_back(
                    LeftOutLine(JoinPath(path, name), std::string("cannot be read: ") + std::strerror(errno)));
            continue;
        }
        // The folder test comes before the picture test: a folder named trip.jpg is taken as a
        // folder or passed over, and gives no left-out line.
        if (S_ISDIR(info.st_mode)) {
            if (wantFolders && static_cast<std::int64_t>(found.Folders.size()) < MaxFoldersInside)
                found.Folders.push_back(name);
            continue;
        }
        if (!picture)
            continue;
        if (!S_ISREG(info.st_mode))
            leftOut.push_back(LeftOutLine(JoinPath(path, name), "not a regular file"));
        else if (info.st_size <= 0)
            leftOut.push_back(LeftOutLine(JoinPath(path, name), "empty file"));
        else
            found.Pictures.push_back(name);
    }
    const auto order = [](const std::string& a, const std::string& b) { return NameBefore(a, b); };
    std::sort(found.Pictures.begin(), found.Pictures.end(), order);
    std::sort(found.Folders.begin(), found.Folders.end(), order);
    return found;
}

FolderPictures Picked(const std::string& path, const std::vector<std::string>& names)
{
    FolderPictures folder;
    folder.Folder.Path = path;
    folder.Folder.Name = ShownName(LastPart(path));
    folder.Folder.Pictures = static_cast<std::int64_t>(names.size());
    folder.Files.reserve(names.size());
    for (const std::string& name : names)
        folder.Files.push_back(JoinPath(path, name));
    return folder;
}

} // namespace

PhotoLook LookThrough(const std::string& folder, bool inside)
{
    PhotoLook look;
    const std::string path = TidyFolderPath(folder);
    std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
    if (!dir)
        return look;
    look.Found = true;
    const Entries top = ReadFolder(dir.get(), path, inside, look.LeftOut);
    // Closed before the inner folders are opened, so a look holds one directory open at a time.
    dir.reset();
    look.Folders.push_back(Picked(path, top.Pictures));
    for (const std::string& name : top.Folders) {
        const std::string innerPath = JoinPath(path, name);
        std::unique_ptr<DIR, DirCloser> inner(opendir(innerPath.c_str()));
        // Gone in the meantime, or not ours to read: not there.
        if (!inner)
            continue;
        // Passing false stops the search one level down, so a link back to a parent folder cannot
        // make it loop.
        const Entries found = ReadFolder(inner.get(), innerPath, false, look.LeftOut);
        look.Folders.push_back(Picked(innerPath, found.Pictures));
    }
    return look;
}

bool HasPictureExtension(std::string_view name)
{
    static constexpr std::array<std::string_view, 11> Extensions{"jpg", "jpeg", "png",  "webp", "gif", "bmp",
                                                                 "tif", "tiff", "heic", "heif", "avif"};
    const std::size_t dot = name.find_last_of('.');
    // A dot at the very start begins no extension, so .jpg is refused, while a.b.PNG is judged by
    // PNG.
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    return std::any_of(Extensions.begin(), Extensions.end(), [extension](std::string_view known) {
        return known.size() == extension.size() &&
               std::equal(known.begin(), known.end(), extension.begin(), [](char k, char e) { return k == Lower(e); });
    });
}

std::string ShownName(std::string_view bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t lowest = 0;
        // The lead byte gives the length. Bytes 0x80 to 0xC1 and those above 0xF4 start no valid
        // sequence; they leave length at 0, which makes them invalid.
        if (byte < 0x80)
            length = 1;
        else if (byte >= 0xC2 && byte <= 0xDF)
            length = 2, lowest = 0x80;
        else if (byte >= 0xE0 && byte <= 0xEF)
            length = 3, lowest = 0x800;
        else if (byte >= 0xF0 && byte <= 0xF4)
            length = 4, lowest = 0x10000;
        bool valid = length > 0 && i + length <= bytes.size();
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. Taking length 0 apart also avoids a shift by a
        // huge count.
        std::uint32_t code = length <= 1 ? byte : byte & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
        valid = valid && (length == 1 || (code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)));
        if (valid) {
            shown.append(bytes.substr(i, length));
            i += length;
        } else {
            shown.append("\xEF\xBF\xBD");
            // Going on by one byte only keeps a good character after a broken one: E2 41 becomes
            // U+FFFD and then A.
            ++i;
        }
    }
    return shown;
}

bool NameBefore(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Compare the runs of digits by value: without leading zeros,
            // the longer run is the larger number.
            std::size_t ei = i, ej = j;
            while (ei < a.size() && IsDigit(a[ei]))
                ++ei;
            while (ej < b.size() && IsDigit(b[ej]))
                ++ej;
            std::size_t si = i, sj = j;
            // The last digit is kept even if it is a zero, so 000 becomes 0 and not an empty run.
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            // Lengths and then characters are compared, not converted numbers, so a long run
            // cannot overflow: 007 against 12 is one digit against two, and goes first.
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            const int digits = a.substr(si, ei - si).compare(b.substr(sj, ej - sj));
            if (digits != 0)
                return digits < 0;
            i = ei;
            j = ej;
            continue;
        }
        const char ca = Lower(a[i]), cb = Lower(b[j]);
        if (ca != cb)
            return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i == a.size();
    // Equal as a person reads them: the bytes decide, so the order is total.
    return a < b;
}

std::string TidyFolderPath(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string LeftOutLine(const std::string& path, const std::string& why)
{
    // ShownName is applied here, so callers pass the path as raw bytes.
    return "Picture left out (" + ShownName(path) + "): " + why;
}

} // namespace glimmer
