/*
 * Owns one mapping, from mmap in the constructor to munmap in the destructor; a move hands it over
 * and leaves the source empty.
 */
#include "platform/backend/sdl_render/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace meadow {

MappedFile::MappedFile(const std::filesystem::path& file) {
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; the S_ISREG test then
    // rejects it.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat about {};
    if (fstat(fd, &about) == 0 && S_ISREG(about.st_mode) && about.st_size > 0) {
        const auto size = static_cast<std::size_t>(about.st_size);
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            m_data = static_cast<const char*>(mapped);
            m_size = size;
        }
    }
    // The mapping outlives its descriptor.
    close(fd);
}

MappedFile::~MappedFile() {
    if (m_data) munmap(const_cast<char*>(m_data), m_size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this test a self-move would unmap the pages and keep the pointer to them.
    if (this != &other) {
        if (m_data) munmap(const_cast<char*>(m_data), m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

}  // namespace meadow
