#include "navigation/IslandPicture.h"

#include <QDateTime>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <future>

namespace {

struct BmpLayout {
    qint64 pixels = 0;  // offset of the first stored row
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    qint64 stride = 0;  // bytes a row, padded to 4
};

// The header of an uncompressed 24-bit BMP; false for any other file.
bool ReadBmpLayout(QFile &file, BmpLayout *layout)
{
    const QByteArray head = file.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return false;
    const auto u32 = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto i32 = [&head](int at) { return qFromLittleEndian<qint32>(head.constData() + at); };
    const auto u16 = [&head](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    if (u32(14) < 40 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0)
        return false;
    layout->pixels = u32(10);
    layout->width = i32(18);
    layout->height = i32(22) < 0 ? -i32(22) : i32(22);
    layout->bottomUp = i32(22) > 0;
    layout->stride = (qint64(layout->width) * 3 + 3) & ~qint64(3);
    return layout->width > 0 && layout->height > 0 && layout->width <= 32768 && layout->height <= 32768
           && layout->pixels + layout->stride * layout->height <= file.size();
}

// An RGB32 image whose memory is mapped in with one call. Touched page by page,
// the 5 MB of a whole picture took longer than its conversion on a virtual
// machine, where every first touch of a page is costly.
QImage PopulatedImage(int width, int height)
{
    const size_t bytes = size_t(width) * size_t(height) * 4;
    void *memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return QImage(width, height, QImage::Format_RGB32);
    struct Mapping {
        void *memory;
        size_t bytes;
    };
    return QImage(static_cast<uchar *>(memory), width, height, qsizetype(width) * 4, QImage::Format_RGB32,
                  [](void *info) {
                      const auto *mapping = static_cast<Mapping *>(info);
                      ::munmap(mapping->memory, mapping->bytes);
                      delete mapping;
                  },
                  new Mapping{memory, bytes});
}

// The stored bytes of source rows [first, first + count): mapped in one call
// where the file allows it (no copy, no page touched one by one), else read.
class StoredRows {
public:
    StoredRows(QFile &file, qint64 offset, qint64 length)
    {
        const long page = ::sysconf(_SC_PAGESIZE);
        const qint64 start = offset / page * page;
        mapLength_ = size_t(offset - start + length);
        void *memory = ::mmap(nullptr, mapLength_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.handle(), start);
        if (memory != MAP_FAILED) {
            map_ = memory;
            data_ = static_cast<const uchar *>(memory) + (offset - start);
            return;
        }
        if (file.seek(offset))
            bytes_ = file.read(length);
        if (bytes_.size() == length)
            data_ = reinterpret_cast<const uchar *>(bytes_.constData());
    }
    ~StoredRows()
    {
        if (map_)
            ::munmap(map_, mapLength_);
    }
    StoredRows(const StoredRows &) = delete;
    StoredRows &operator=(const StoredRows &) = delete;
    const uchar *data() const { return data_; }  // null when the rows cannot be had

private:
    void *map_ = nullptr;
    size_t mapLength_ = 0;
    QByteArray bytes_;
    const uchar *data_ = nullptr;
};

// Source rows [first, first + count) as RGB32.
QImage ReadRows(QFile &file, const BmpLayout &bmp, int first, int count)
{
    const int lowestStored = bmp.bottomUp ? bmp.height - (first + count) : first;
    const StoredRows stored(file, bmp.pixels + qint64(lowestStored) * bmp.stride, bmp.stride * count);
    if (!stored.data())
        return QImage();
    QImage rows = PopulatedImage(bmp.width, count);
    for (int r = 0; r < count; ++r) {
        const int at = bmp.bottomUp ? count - 1 - r : r;
        const uchar *in = stored.data() + at * bmp.stride;
        auto *out = reinterpret_cast<QRgb *>(rows.scanLine(r));
        for (int x = 0; x < bmp.width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return rows;
}

// The smooth scaling gives each target row from its own k source rows when the
// height shrinks by a whole factor k, so strips scaled one by one make the
// very picture the whole image would.
QImage ReadBmpInStrips(QFile &file, const BmpLayout &bmp, QSize target)
{
    const int k = bmp.height / target.height();
    QImage result = PopulatedImage(target.width(), target.height());
    constexpr int StripRows = 16;  // target rows a strip
    for (int y = 0; y < target.height(); y += StripRows) {
        const int n = qMin(StripRows, target.height() - y);
        const QImage rows = ReadRows(file, bmp, y * k, n * k);
        if (rows.isNull())
            return QImage();
        const QImage strip = rows.scaled(target.width(), n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        for (int r = 0; r < n; ++r)
            memcpy(result.scanLine(y + r), strip.constScanLine(r), size_t(result.bytesPerLine()));
    }
    return result;
}

}  // namespace

QImage ReadStretched(const QString &path, QSize pixelSize)
{
    if (pixelSize.isEmpty())
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    BmpLayout bmp;
    QImage whole;
    if (ReadBmpLayout(file, &bmp)) {
        if (bmp.height % pixelSize.height() == 0)
            return ReadBmpInStrips(file, bmp, pixelSize);
        // Read here too: the image reader would first load and ask every
        // image format plugin (a JPEG library among them) at each start.
        whole = ReadRows(file, bmp, 0, bmp.height);
    } else {
        file.close();
        whole = QImageReader(path).read();
    }
    if (whole.isNull())
        return QImage();
    return whole.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

std::atomic<int> decodes{0};

QImage Decode(const QString &path, QSize pixelSize)
{
    ++decodes;
    return ReadStretched(path, pixelSize);
}

struct Started {
    QString path;
    QSize pixelSize;
    std::future<QImage> image;
};

Started &StartedDecode()
{
    static Started started;
    return started;
}

// The image decoded ahead for this file and size, if one was started.
QImage TakeStarted(const QString &path, QSize pixelSize)
{
    Started &started = StartedDecode();
    if (!started.image.valid() || started.path != path || started.pixelSize != pixelSize)
        return QImage();
    QImage image = started.image.get();
    started = {};
    return image;
}

}  // namespace

void StartIslandDecode(const QString &path, QSize logicalSize, qreal dpr)
{
    const QSize pixelSize = logicalSize * dpr;
    StartedDecode() = {path, pixelSize, std::async(std::launch::async, [path, pixelSize] {
                           return Decode(path, pixelSize);
                       })};
}

QPixmap IslandPixmap(const QString &path, QSize logicalSize, qreal dpr)
{
    struct Kept {
        QString path;
        QDateTime modified;
        qint64 bytes = -1;
        QSize size;
        QPixmap pixmap;
    };
    static Kept kept;
    static const bool clearedAtEnd = [] {
        qAddPostRoutine([] { kept = {}; });  // the pixmap goes before the application does
        return true;
    }();
    Q_UNUSED(clearedAtEnd);
    const QFileInfo info(path);
    const QSize pixelSize = logicalSize * dpr;
    if (kept.path == path && kept.modified == info.lastModified() && kept.bytes == info.size()
        && kept.size == pixelSize && !kept.pixmap.isNull() && kept.pixmap.devicePixelRatio() == dpr)
        return kept.pixmap;
    QImage image = TakeStarted(path, pixelSize);
    if (image.isNull())
        image = Decode(path, pixelSize);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (pixmap.isNull())
        return QPixmap();
    pixmap.setDevicePixelRatio(dpr);
    kept = {path, info.lastModified(), info.size(), pixelSize, pixmap};
    return pixmap;
}

int IslandDecodeCount()
{
    return decodes;
}
