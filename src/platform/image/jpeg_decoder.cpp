// JPEG through libjpeg: decoded to RGB in memory. A fault inside the library, or data that ends
// early, jumps back here and becomes an error; sizes and the number of progressive scans are bounded.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "platform/image/decoded_image.h"

namespace platform::image {

namespace {

constexpr int Max_Scans = 300;

struct Error_Manager {
    jpeg_error_mgr base;
    jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void Error_Exit(j_common_ptr info) {
    auto* errors = reinterpret_cast<Error_Manager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    longjmp(errors->escape, 1);
}

// Warnings pass quietly, except those of data that ends early: the library would pad the picture
// with grey, so a cut file is refused as a cut bitmap is.
void Refuse_Cut_Data(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level >= 0 || (code != JWRN_JPEG_EOF && code != JWRN_HIT_MARKER)) return;
    auto* errors = reinterpret_cast<Error_Manager*>(info->err);
    snprintf(errors->message, sizeof errors->message, "JPEG data cut short");
    longjmp(errors->escape, 1);
}

void Limit_Scans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->is_decompressor && decompress->input_scan_number > Max_Scans) {
        auto* errors = reinterpret_cast<Error_Manager*>(info->err);
        snprintf(errors->message, sizeof errors->message, "too many scans");
        longjmp(errors->escape, 1);
    }
}

// Everything between setjmp and the last longjmp lives in this frame or in Out, so a jump skips
// no destructor. Returns false with the library's message in Errors on any fault.
bool Decode(std::span<const uint8_t> bytes, TDecoded_Image& out, Error_Manager& errors) {
    jpeg_decompress_struct info{};
    jpeg_progress_mgr progress;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Error_Exit;
    errors.base.emit_message = Refuse_Cut_Data;
    errors.message[0] = 0;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = Limit_Scans;
    info.progress = &progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!Image_Size_Allowed(info.image_width, info.image_height)) {
        snprintf(errors.message, sizeof errors.message, "JPEG size not allowed");
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        snprintf(errors.message, sizeof errors.message, "JPEG colour space not supported");
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = info.output_width;
    out.height = info.output_height;
    out.source_bits = 24;
    out.pixels.resize(size_t(out.width) * out.height);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               out.width * 3, 1);
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        if (jpeg_read_scanlines(&info, row, 1) != 1) break;
        uint32_t* target = out.pixels.data() + size_t(y) * out.width;
        const JSAMPLE* source = row[0];
        for (uint32_t x = 0; x < out.width; ++x)
            target[x] = 0xFF000000u | (uint32_t(source[3 * x]) << 16) | (uint32_t(source[3 * x + 1]) << 8) |
                        source[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

TImage_Result Decode_JPEG(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return TImage_Result::Fail("JPEG truncated");
    Error_Manager errors;
    TImage_Result result;
    result.image.kind = TImage_Kind::Bitmap;
    if (!Decode(bytes, result.image, errors)) return TImage_Result::Fail(std::string("JPEG: ") + errors.message);
    result.ok = true;
    return result;
}

}  // namespace platform::image
