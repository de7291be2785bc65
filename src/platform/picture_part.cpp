/*
 * Gives pictures to the program either from a decoded copy, a ".pix" file beside the picture that
 * holds a fixed header and the raw pixel lines, or by decoding the picture itself with
 * QImageReader. writeDecodedPicture makes such a copy, and mapDecodedPicture maps one read-only
 * into an image without reading its pixels. readPicture and decodePicturePart try the copy first
 * and decode only when none maps. PictureDecoding::start runs decodePicturePart on a thread of its
 * own, or postpones it to take when the system refuses the thread.
 */
#include "platform/drawing_threads.h"
#include "platform/picture_part.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <system_error>

namespace mf {

namespace {

// Layout of a decoded copy: this header, then the lines, bytesPerLine apart. 32 bytes keep
// the lines aligned as QImage wants them.
struct DecodedHeader {
    // The format field holds the QImage::Format value, and every field is checked again on
    // mapping.
    char magic[8];
    std::uint32_t width, height, format, bytesPerLine;
    std::uint32_t reserved[2];
};
// The pixels of a copy always begin 32 bytes into the file.
static_assert(sizeof(DecodedHeader) == 32);
constexpr char kDecodedMagic[8] = {'M', 'F', 'P', 'I', 'X', '1', '\0', '\0'};

struct Mapping {
    void* at;
    size_t size;
};

// This is the QImage cleanup function: it runs when the last image sharing the mapping goes, and
// it frees the Mapping record that was passed with the image.
void unmap(void* info) {
    auto* m = static_cast<Mapping*>(info);
    munmap(m->at, m->size);
    delete m;
}

} // namespace

// For example, "/a/b.jpg" gives "/a/b.pix", while "/a.d/b" has its dot before the slash and gives
// "/a.d/b.pix".
QString decodedPicturePath(const QString& picturePath) {
    const int dot = int(picturePath.lastIndexOf(QLatin1Char('.')));
    const int slash = int(picturePath.lastIndexOf(QLatin1Char('/')));
    return (dot > slash ? picturePath.left(dot) : picturePath) + QStringLiteral(".pix");
}

// Each line is written whole at bytesPerLine, padding included, so a copy maps back without
// repacking. The function returns false on a null image, a failed open or a short write.
bool writeDecodedPicture(const QString& path, const QImage& image) {
    if (image.isNull()) return false;
    DecodedHeader h{};
    std::memcpy(h.magic, kDecodedMagic, sizeof h.magic);
    h.width = std::uint32_t(image.width());
    h.height = std::uint32_t(image.height());
    h.format = std::uint32_t(image.format());
    h.bytesPerLine = std::uint32_t(image.bytesPerLine());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool ok = f.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h);
    for (int y = 0; ok && y < image.height(); ++y)
        ok = f.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine()) == image.bytesPerLine();
    return ok && f.flush();
}

// The file is mapped only when its size matches the header exactly. For example, width 10 in
// RGB888 needs 240 bits, so bytesPerLine must be at least 30 and a multiple of 4, that is 32, and
// the file must be 32 + 32 × height bytes.
QImage mapDecodedPicture(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return QImage();
    struct stat st{};
    DecodedHeader h{};
    void* at = MAP_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > off_t(sizeof h) &&
        pread(fd, &h, sizeof h, 0) == ssize_t(sizeof h) && std::memcmp(h.magic, kDecodedMagic, sizeof h.magic) == 0 &&
        h.format > QImage::Format_Invalid && h.format < QImage::NImageFormats && h.width > 0 && h.width <= 16384 &&
        h.height > 0 && h.height <= 16384 && h.bytesPerLine % 4 == 0 &&
        std::uint64_t(h.bytesPerLine) * 8 >= std::uint64_t(h.width) * QImage::toPixelFormat(QImage::Format(h.format)).bitsPerPixel() &&
        std::uint64_t(st.st_size) == sizeof h + std::uint64_t(h.bytesPerLine) * h.height)
        at = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Closing the descriptor leaves an established mapping in place.
    close(fd);
    if (at == MAP_FAILED) return QImage();
    // From here the image owns this record and frees it through unmap.
    auto* m = new Mapping{at, size_t(st.st_size)};
    // Read-only pixels: a change to the image copies them first.
    return QImage(static_cast<const uchar*>(at) + sizeof h, int(h.width), int(h.height), qsizetype(h.bytesPerLine),
                  QImage::Format(h.format), unmap, m);
}

// With auto-detection off, only the given format is tried.
QImage readPicture(const QString& path, const char* format) {
    QImage mapped = mapDecodedPicture(decodedPicturePath(path));
    if (!mapped.isNull()) return mapped;
    if (!QFileInfo(path).isFile()) return QImage();   // the reader would warn about it
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The clipped part starts at the top left. For example, want 800×600 and have 1000×400 expand to
// 1000×600, which is bounded by a 4000×3000 picture, so 1000×600 is decoded and whole is false. A
// mapped copy is returned whole and keeps its stored format.
PicturePart decodePicturePart(const QString& path, const QSize& want, const QSize& have) {
    QImage mapped = mapDecodedPicture(decodedPicturePath(path));
    if (!mapped.isNull()) return PicturePart{std::move(mapped), true};
    if (!QFileInfo(path).isFile()) return PicturePart{QImage(), true};
    QImageReader reader(path, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    const QSize part = full.boundedTo(want.expandedTo(have));
    if (full.isValid()) reader.setClipRect(QRect(QPoint(0, 0), part));
    PicturePart out;
    out.image = reader.read();
    out.whole = out.image.isNull() || part == full;
    // Three bytes a pixel, as the picture is stored: a quarter less memory than RGB32.
    // Converted in place, so the decoded picture and its copy are never held side by side.
    out.image.convertTo(QImage::Format_RGB888);
    return out;
}

void PictureDecoding::start(const QString& path, const QSize& want) {
    // A decoded copy is mapped at once: a thread would cost more than the mapping.
    QImage mapped = mapDecodedPicture(decodedPicturePath(path));
    if (!mapped.isNull()) {
        std::promise<PicturePart> ready;
        ready.set_value(PicturePart{std::move(mapped), true});
        result_ = ready.get_future();
        return;
    }
    auto decode = [path, want] { return decodePicturePart(path, want); };
    try {
        // While this guard lives, a refused thread start counts as one this caller works around.
        const ThreadRefusalHandled fallback;
        result_ = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // std::async throws std::system_error when it cannot start the thread.
        result_ = std::async(std::launch::deferred, decode);   // no thread: decoded when taken
    }
}

// get consumes the future, so a second take returns an empty PicturePart.
PicturePart PictureDecoding::take() { return result_.valid() ? result_.get() : PicturePart{}; }

} // namespace mf
