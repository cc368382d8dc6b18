/*
 * Stores pictures under rising numbers and trims the oldest ones. The folder's own listing is the
 * only record: Add rereads it to find the next number, writes through m_write, and only after a
 * successful write lets RemoveOldest list it again and delete. File names carry the order, so
 * NumberOf and NameOf must stay in agreement.
 */
#include "platform/io/picture_folder.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/io/atomic_file.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

// The number in "<prefix><digits><extension>", or 0 for a name of another form.
unsigned long NumberOf(const std::string& name, const PictureNaming& naming) {
    const std::size_t fixed = naming.prefix.size() + naming.extension.size();
    // Requiring more than the fixed length guarantees at least one digit and keeps prefix and
    // extension from overlapping.
    if (name.size() <= fixed || name.compare(0, naming.prefix.size(), naming.prefix) != 0 ||
        name.compare(name.size() - naming.extension.size(), naming.extension.size(), naming.extension) != 0)
        return 0;
    const std::string digits = name.substr(naming.prefix.size(), name.size() - fixed);
    // Nine digits fit even a 32-bit unsigned long, so stoul cannot throw.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoul(digits);
}

std::string NameOf(unsigned long number, const PictureNaming& naming) {
    char digits[16];
    // Four digits is a minimum width: 12 gives "0012" and 12345 stays "12345".
    std::snprintf(digits, sizeof digits, "%04lu", number);
    return naming.prefix + digits + naming.extension;
}

}  // namespace

SaveOutcome OutcomeOf(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::None: return SaveOutcome::Saved;
        case WriteProblem::DiskFull: return SaveOutcome::NoRoom;
        case WriteProblem::ReadOnly: return SaveOutcome::NotAllowed;
        case WriteProblem::Other: break;
    }
    return SaveOutcome::Failed;
}

PictureFolder::PictureFolder(std::filesystem::path folder, PictureNaming naming, FileWriter write)
    : m_folder(std::move(folder)), m_naming(std::move(naming)), m_write(std::move(write)) {
    // Tests the member, since the parameter has already been moved from.
    if (!m_write) m_write = WriteFileAtomically;
}

std::vector<std::filesystem::path> PictureFolder::Pictures() const {
    std::vector<std::pair<unsigned long, std::filesystem::path>> numbered;
    std::error_code error;
    // A folder that is missing or cannot be opened gives an empty list, not an exception.
    for (std::filesystem::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (const unsigned long n = NumberOf(it->path().filename().string(), m_naming)) numbered.emplace_back(n, it->path());
    }
    // Sorts by number, not by name, which would put "10000" before "9999".
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> pictures;
    for (auto& entry : numbered) pictures.push_back(std::move(entry.second));
    return pictures;
}

SavedPicture PictureFolder::Add(std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        log::Error("cannot create " + m_folder.string() + ": " + error.message());
        return {OutcomeOf(WriteProblemOf(error.value())), {}};
    }
    const auto pictures = Pictures();
    // Counts on from the highest number, not from how many there are: after 0003 and 0007 comes
    // 0008, so gaps are not refilled and the new picture sorts last.
    const unsigned long next = pictures.empty() ? 1 : NumberOf(pictures.back().filename().string(), m_naming) + 1;
    const std::filesystem::path file = m_folder / NameOf(next, m_naming);
    if (const WriteOutcome written = m_write(file, contents); !written) return {OutcomeOf(written.problem), {}};
    RemoveOldest();
    return {SaveOutcome::Saved, file};
}

void PictureFolder::RemoveOldest() {
    const auto pictures = Pictures();
    // Also keeps the unsigned subtraction below from wrapping. With 52 pictures and keep at 50,
    // the loop removes indexes 0 and 1.
    if (pictures.size() <= m_naming.keep) return;
    for (std::size_t i = 0; i < pictures.size() - m_naming.keep; ++i) {
        std::error_code error;
        // remove also returns false when the file is already gone, which sets no error and needs
        // no warning. A failed removal does not undo the save.
        if (!std::filesystem::remove(pictures[i], error) && error)
            log::Warning("cannot remove the old picture " + pictures[i].string() + ": " + error.message());
    }
}

}  // namespace meadow
