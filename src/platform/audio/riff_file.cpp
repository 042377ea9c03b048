/*
 * Reads a whole RIFF file into memory and walks its chunks with one shared position. Descend reads
 * or searches for a chunk header inside a limit set by the parent chunk and the file's end. Ascend
 * jumps past a chunk's data and its pad byte. Read and Seek move through the data in between.
 * Because every call reads and moves the same position, callers descend, read, then ascend in
 * nesting order.
 */
#include "platform/audio/riff_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include "platform/sys/little_endian.h"

namespace platform::audio {

std::unique_ptr<TRiff_File> TRiff_File::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1 and is refused here, along with files over the size cap.
    if (size < 0 || static_cast<uint64_t>(size) > Max_File_Size) return nullptr;
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file still opens, giving a reader with nothing to walk.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
    return std::make_unique<TRiff_File>(std::move(bytes));
}

TRiff_File::TRiff_File(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

bool TRiff_File::Read_U32(uint32_t& value) {
    uint8_t b[4];
    if (Read(b, 4) != 4) return false;
    value = platform::Get_LE32(b);
    return true;
}

size_t TRiff_File::Read(void* dest, size_t n) {
    // A read near the end is cut to what is left, so the position never passes the file's size.
    const size_t count = static_cast<size_t>(std::min<uint64_t>(n, Remaining()));
    if (count > 0) std::memcpy(dest, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

bool TRiff_File::Seek(uint64_t position) {
    if (position > bytes_.size()) return false;
    position_ = position;
    return true;
}

uint32_t TRiff_File::Descend(TChunk_Info& ck, const TChunk_Info* parent, uint32_t flags) {
    // Where the search has to stop: the end of the parent's data, never beyond the file.
    uint64_t limit = bytes_.size();
    // The parent's end is its data offset plus its size, without the pad byte: data at 12 with
    // size 20 limits the search to offset 32.
    if (parent) limit = std::min<uint64_t>(limit, static_cast<uint64_t>(parent->dwDataOffset) + parent->cksize);

    const FOURCC wanted_id = ck.ckid;
    const FOURCC wanted_type = ck.fccType;
    for (;;) {
        // A search needs a whole 8-byte header inside the limit; nothing has been read yet, so the
        // position is unchanged.
        if (position_ + 8 > limit) return MMIOERR_CHUNKNOTFOUND;
        const uint64_t start = position_;
        TChunk_Info found;
        if (!Read_U32(found.ckid) || !Read_U32(found.cksize)) return MMIOERR_CHUNKNOTFOUND;
        // The offset points just after the 8-byte header, before any form type, so skips and
        // Ascend count the form type as part of the data.
        found.dwDataOffset = static_cast<uint32_t>(position_);
        const bool has_form = found.ckid == FOURCC_RIFF || found.ckid == FOURCC_LIST;
        if (has_form) {
            if (position_ + 4 > limit || !Read_U32(found.fccType)) {
                position_ = start;
                return MMIOERR_CHUNKNOTFOUND;
            }
        }

        bool match = true;
        // With none of the find flags, the first chunk at the position matches, which reads the
        // header in place.
        if (flags & MMIO_FINDCHUNK) match = found.ckid == wanted_id;
        else if (flags & MMIO_FINDRIFF) match = found.ckid == FOURCC_RIFF && found.fccType == wanted_type;
        else if (flags & MMIO_FINDLIST) match = found.ckid == FOURCC_LIST && found.fccType == wanted_type;
        if (match) {
            ck = found;
            return 0;
        }
        // Skip the chunk and its pad byte; a chunk that claims to run past the end ends the walk.
        const uint64_t next = static_cast<uint64_t>(found.dwDataOffset) + found.cksize + (found.cksize & 1u);
        if (next > limit) {
            // A failed search leaves the position at the header of the chunk where it stopped.
            position_ = start;
            return MMIOERR_CHUNKNOTFOUND;
        }
        position_ = next;
    }
}

uint32_t TRiff_File::Ascend(const TChunk_Info& ck) {
    const uint64_t end = static_cast<uint64_t>(ck.dwDataOffset) + ck.cksize + (ck.cksize & 1u);
    // A chunk whose claimed size runs past the file leaves the position at the file's end.
    position_ = std::min<uint64_t>(end, bytes_.size());
    return 0;
}

}  // namespace platform::audio
