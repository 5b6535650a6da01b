// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LanguageFiles.h"

#include "config/PrefsFile.h"
#include "support/FakeFiles.h"
#include "support/Files.h"

#include <algorithm>
#include <regex>
#include <set>

namespace glimmer::testing {

const std::vector<std::string>& GameTextKeys()
{
    static const std::vector<std::string> keys = [] {
        const std::regex quotedKey("\"(t(?:Menu|Questions|Credits|Error)[A-Z]+)\"");
        std::set<std::string> found;
        std::error_code ec;
        for (const auto& item : std::filesystem::recursive_directory_iterator(SourceDirectory(), ec)) {
            const std::string extension = item.path().extension().string();
            if (!item.is_regular_file(ec) || (extension != ".cpp" && extension != ".h"))
                continue;
            const std::string code = ReadFile(item.path());
            for (std::sregex_iterator m(code.begin(), code.end(), quotedKey), none; m != none; ++m)
                found.insert((*m)[1].str());
        }
        return std::vector<std::string>(found.begin(), found.end());
    }();
    return keys;
}

const std::map<std::string, TextKind>& TextPlaces()
{
    static const std::map<std::string, TextKind> places = {
        {"tMenuSTART", TextKind::MenuEntry},
        {"tMenuCONTINUE", TextKind::MenuEntry},
        {"tMenuSETTINGS", TextKind::MenuEntry},
        {"tMenuCREDITS", TextKind::MenuEntry},
        {"tMenuQUIT", TextKind::MenuEntry},
        {"tQuestionsSTART", TextKind::Question},
        {"tQuestionsQUIT", TextKind::Question},
        {"tMenuYES", TextKind::Button},
        {"tMenuNO", TextKind::Button},
        {"tMenuOK", TextKind::Button},
        {"tMenuCANCEL", TextKind::Button},
        {"tMenuLANGUAGE", TextKind::Label},
        {"tMenuMUSIC", TextKind::Label},
        {"tMenuSOUNDS", TextKind::Label},
        {"tMenuFULLSCREEN", TextKind::DisplayKind},
        {"tMenuWINDOWED", TextKind::DisplayKind},
        {"tMenuBORDERLESS", TextKind::DisplayKind},
        {"tMenuDISPLAY", TextKind::Label},
        {"tMenuWINDOWSIZE", TextKind::Label},
        {"tMenuCARDS", TextKind::Label},
        {"tMenuPLAYERS", TextKind::Label},
        {"tMenuCOMPUTER", TextKind::Label},
        {"tMenuOFF", TextKind::DisplayKind},
        {"tMenuEASY", TextKind::DisplayKind},
        {"tMenuMEDIUM", TextKind::DisplayKind},
        {"tMenuHARD", TextKind::DisplayKind},
        {"tMenuPLAYERNAME", TextKind::PlayerTag},
        {"tMenuCOMPUTERNAME", TextKind::PlayerTag},
        {"tMenuWINS", TextKind::Outcome},
        {"tMenuDRAW", TextKind::Outcome},
        {"tMenuPICTURES", TextKind::Label},
        {"tMenuWINTER", TextKind::DisplayKind},
        // After a folder's name and count, in the same strip row.
        {"tMenuPICTURECARDS", TextKind::DisplayKind},
        {"tMenuNEWPICTURES", TextKind::PicturesNote},
        {"tMenuFEWPICTURES", TextKind::PicturesNote},
        {"tCreditsCODEDESIGN", TextKind::CreditHeading},
        {"tCreditsSANTAHAND", TextKind::CreditHeading},
        {"tCreditsZELKTREE", TextKind::CreditHeading},
        {"tCreditsMUSIC", TextKind::CreditHeading},
        {"tCreditsCARDSGFX", TextKind::CreditHeading},
        {"tCreditsDRAWNBY", TextKind::CreditLine},
        {"tCreditsFONTBY", TextKind::CreditLine},
        {"tCreditsMUSICBY", TextKind::CreditLine},
        {"tCreditsEMOJIBY", TextKind::CreditLine},
        {"tErrorERROR", TextKind::ErrorMessage},
        {"tErrorSUBSYSTEM", TextKind::ErrorMessage},
        {"tErrorSCREEN", TextKind::ErrorMessage},
        {"tErrorASSET", TextKind::ErrorMessage},
    };
    return places;
}

std::filesystem::path SourceDirectory()
{
    return (std::filesystem::path(__FILE__).parent_path() / "../../src").lexically_normal();
}

const std::vector<std::string>& HeaderKeys()
{
    static const std::vector<std::string> keys = {
        "tLangFileNAME", "tLangFileVERSION", "tLangFileDATE", "tLangFileAUTHOR", "tLangFileLANGID", "tLangFileSOFTWARE",
    };
    return keys;
}

std::filesystem::path LanguageDirectory()
{
    return (std::filesystem::path(__FILE__).parent_path() / "../../data/languages").lexically_normal();
}

std::vector<std::string> LanguageCodes()
{
    std::vector<std::string> codes;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(LanguageDirectory(), ec)) {
        if (item.is_regular_file(ec) && item.path().extension() == ".language")
            codes.push_back(item.path().stem().string());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

LanguageFileContents ReadLanguageFile(const std::string& code)
{
    LanguageFileContents contents;
    const std::string path = (LanguageDirectory() / (code + ".language")).string();
    contents.Bytes = ReadFile(path);

    contents.Nodes = prefs_parse(contents.Bytes);

    FakeRecord record;
    FakeFiles files(record);
    PrefsFile file(files);
    contents.Opened = prefs_open(file, path);
    if (!contents.Opened)
        return contents;
    prefs_select_group(file, "LANGUAGE FILE");
    for (const std::string& key : HeaderKeys())
        contents.Header.push_back(prefs_read_string(file, key, ""));
    prefs_each_entry(
        file, [&](const std::string& key, const std::string& value) { contents.Entries.emplace_back(key, value); });
    prefs_close(file);
    return contents;
}

} // namespace glimmer::testing
