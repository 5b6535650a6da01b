// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zelkpack: writes, lists and unpacks the block packs of the game.
//   zelkpack create [-1] PACK FILE... [--dir DIR]
//   zelkpack list PACK
//   zelkpack extract PACK OUTDIR [NAME...]

#include "PackWriter.h"
#include "packs/BlockPack.h"
#include "posix/PackFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using glimmer::BlockPack;
using glimmer::BlockPackEntry;
using glimmer::PackInput;

namespace {

// Runs the command line tool: main picks the command and passes the remaining arguments to Create,
// List or ExtractAll, whose result becomes the exit code. That is 0 for success, 1 for a failure
// already reported on stderr and 2 for wrong usage. Create gathers files in memory, has BuildPack
// lay them out and only then touches the disk. List and ExtractAll both open the pack through
// OpenPack, and Extract writes one entry to one file.
int Usage()
{
    std::cerr << "usage: zelkpack create [-1] PACK FILE... [--dir DIR]\n"
                 "       zelkpack list PACK\n"
                 "       zelkpack extract PACK OUTDIR [NAME...]\n";
    return 2;
}

bool ReadWhole(const fs::path& path, std::vector<std::uint8_t>& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Every regular file of the folder, sorted by name, build stamps left out.
bool ListFolder(const fs::path& folder, std::vector<fs::path>& files)
{
    std::error_code failed;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(failed) && !(name.size() >= 6 && name.ends_with(".stamp")))
            found.push_back(it->path());
    }
    if (failed) {
        std::cerr << "zelkpack: cannot list " << folder << ": " << failed.message() << "\n";
        return false;
    }
    // Directory iteration has no set order; without the sort the same folder could give packs that
    // differ.
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    // Added after the files already named, so entries keep the order of the command line.
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

int Create(const std::vector<std::string>& args)
{
    int version = 2;
    std::size_t next = 0;
    if (next < args.size() && args[next] == "-1") {
        version = 1;
        ++next;
    }
    if (next >= args.size())
        return Usage();
    const fs::path packPath = args[next++];
    std::vector<fs::path> files;
    for (; next < args.size(); ++next) {
        if (args[next] == "--dir") {
            if (++next >= args.size())
                return Usage();
            if (!ListFolder(args[next], files))
                return 1;
        } else {
            files.emplace_back(args[next]);
        }
    }

    std::vector<PackInput> entries;
    std::set<std::string> names;
    std::vector<fs::path> sources;
    for (const fs::path& file : files) {
        // Only the last part of the path is kept, so a/x.dat and b/x.dat clash as x.dat.
        const std::string name = file.filename().string();
        std::error_code failed;
        if (names.count(name) != 0) {
            // The same file named twice (say, alone and again through --dir) goes in once.
            const auto same = std::find_if(sources.begin(), sources.end(),
                                           [&](const fs::path& other) { return fs::equivalent(other, file, failed); });
            if (same != sources.end())
                continue;
            // equivalent gives false on an error, so a repeated name whose file cannot be
            // compared, such as a missing one, also ends here.
            std::cerr << "zelkpack: two different files are named \"" << name << "\"\n";
            return 1;
        }
        if (!fs::is_regular_file(file, failed)) {
            std::cerr << "zelkpack: " << file << " is not a regular file\n";
            return 1;
        }
        PackInput entry{name, {}};
        if (!ReadWhole(file, entry.Data)) {
            std::cerr << "zelkpack: cannot read " << file << "\n";
            return 1;
        }
        names.insert(name);
        sources.push_back(file);
        entries.push_back(std::move(entry));
    }

    std::vector<std::uint8_t> pack;
    std::string error;
    if (!glimmer::BuildPack(entries, version, pack, error)) {
        std::cerr << "zelkpack: " << error << "\n";
        return 1;
    }
    // Written beside the target and renamed, so a failed run leaves no half pack.
    const fs::path partial = packPath.string() + ".partial";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // those too; the flush brings out errors that buffering still hides.
        if (!out.flush()) {
            std::cerr << "zelkpack: cannot write " << partial << "\n";
            std::error_code ignored;
            fs::remove(partial, ignored);
            return 1;
        }
    }
    std::error_code failed;
    // On POSIX a rename replaces an existing pack in one step, so anyone opening it finds either
    // the old pack or the new one.
    fs::rename(partial, packPath, failed);
    if (failed) {
        std::cerr << "zelkpack: cannot write " << packPath << ": " << failed.message() << "\n";
        // The message has to be printed first, because this call overwrites failed.
        fs::remove(partial, failed);
        return 1;
    }
    return 0;
}

std::optional<BlockPack> OpenPack(const std::string& path)
{
    auto pack = glimmer::OpenPackFile(path);
    if (!pack)
        std::cerr << "zelkpack: " << path << " is missing or not a block pack\n";
    return pack;
}

int List(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return Usage();
    auto pack = OpenPack(args[0]);
    if (!pack)
        return 1;
    for (const BlockPackEntry& entry : pack->Entries())
        std::cout << entry.Name << "\t" << entry.UnpackedSize << "\t" << entry.StoredSize << "\n";
    return 0;
}

// Entry names become file names: nothing that could leave the folder.
bool SafeName(const std::string& name)
{
    // A slash would lead into another folder, "." and ".." name folders themselves, and a zero
    // byte would end the path early when it reaches the system, so the file opened would not be
    // the one named.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool Extract(BlockPack& pack, const BlockPackEntry& entry, const fs::path& folder)
{
    if (!SafeName(entry.Name)) {
        std::cerr << "zelkpack: refusing to write an entry named \"" << entry.Name << "\"\n";
        return false;
    }
    const fs::path target = folder / entry.Name;
    // Opening empties an existing file of that name before anything is unpacked, so its old
    // content is lost even when unpacking fails.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    // Nothing is unpacked if the file did not open. The callback returns the stream's state to
    // report a failed write, for example on a full disk.
    const bool unpacked = out && pack.UnpackTo(entry, [&out](const std::uint8_t* bytes, std::size_t size) {
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        return static_cast<bool>(out);
    });
    // Closing writes out what is still buffered and can itself fail, so out is tested only
    // afterwards.
    out.close();
    if (!unpacked || !out) {
        std::cerr << "zelkpack: cannot unpack \"" << entry.Name << "\" to " << target << "\n";
        std::error_code ignored;
        fs::remove(target, ignored);
        return false;
    }
    return true;
}

int ExtractAll(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return Usage();
    auto pack = OpenPack(args[0]);
    if (!pack)
        return 1;
    const fs::path folder = args[1];
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) {
        std::cerr << "zelkpack: cannot create " << folder << ": " << failed.message() << "\n";
        return 1;
    }
    // Below, Extract stands to the left of && ok on purpose: with the two swapped, one failure
    // would skip all the entries after it.
    bool ok = true;
    if (args.size() == 2) {
        // When a name occurs more than once, only its first entry is written; a later one would
        // overwrite that file.
        std::set<std::string> done;
        for (const BlockPackEntry& entry : pack->Entries())
            if (done.insert(entry.Name).second)
                ok = Extract(*pack, entry, folder) && ok;
    } else {
        for (std::size_t i = 2; i < args.size(); ++i) {
            const BlockPackEntry* entry = pack->Find(args[i]);
            if (entry == nullptr) {
                std::cerr << "zelkpack: no entry named \"" << args[i] << "\"\n";
                ok = false;
            } else {
                ok = Extract(*pack, *entry, folder) && ok;
            }
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the lines below: without a command there is no argument to read, and argv
    // + 2 would lie past argv + argc. With a command alone the range is empty, and the command
    // checks its own arguments.
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "create")
        return Create(args);
    if (command == "list")
        return List(args);
    if (command == "extract")
        return ExtractAll(args);
    return Usage();
}
