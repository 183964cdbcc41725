#include "navigation/IslandCache.h"

#include "core/WholeFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace {

constexpr qint64 HeaderBytes = 64;  // keeps the rows aligned after it
constexpr char Magic[16] = "morepo1 island1";
constexpr int SizesKept = 4;

// What a kept file must say about itself: its own size in pixels, and the
// picture it was made from.
struct Header {
    char magic[16];
    qint32 width;
    qint32 height;
    qint64 pictureBytes;
    qint64 pictureModifiedMs;
    char padding[HeaderBytes - 16 - 4 - 4 - 8 - 8];
};
static_assert(sizeof(Header) == HeaderBytes);

Header HeaderFor(const QString &picturePath, QSize pixelSize)
{
    const QFileInfo picture(picturePath);
    Header h {};
    std::memcpy(h.magic, Magic, sizeof Magic);
    h.width = pixelSize.width();
    h.height = pixelSize.height();
    h.pictureBytes = picture.size();
    h.pictureModifiedMs = picture.lastModified().toMSecsSinceEpoch();
    return h;
}

// Named by the picture's folder too, so two copies of the program (an
// installed one and a build, say) do not take turns rewriting one file.
QString KeptPath(const QString &picturePath, QSize pixelSize)
{
    const QByteArray where = QFileInfo(picturePath).absoluteFilePath().toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(where, QCryptographicHash::Md5).toHex().left(8));
    return IslandCacheFolder()
           + QStringLiteral("/island-%1-%2x%3.rgb32").arg(tag).arg(pixelSize.width()).arg(pixelSize.height());
}

// Older sizes (a scale no longer used) and what a kill left are removed, so
// the folder stays a few megabytes whatever screens the program has met.
void RemoveOldSizes()
{
    QDir folder(IslandCacheFolder());
    const QFileInfoList kept = folder.entryInfoList({QStringLiteral("island-*")}, QDir::Files, QDir::Time);
    int sizes = 0;
    for (const QFileInfo &file : kept)
        if (!file.fileName().endsWith(QLatin1String(".rgb32")) || ++sizes > SizesKept - 1)
            QFile::remove(file.filePath());
}

}  // namespace

QString IslandCacheFolder()
{
    // Without a home there is no cache: nothing is kept, nothing read.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/morepo1");
}

QImage ReadKeptIsland(const QString &picturePath, QSize pixelSize)
{
    if (pixelSize.isEmpty() || IslandCacheFolder().isEmpty() || !QFileInfo::exists(picturePath))
        return QImage();
    QFile file(KeptPath(picturePath, pixelSize));
    const qint64 bytes = HeaderBytes + qint64(pixelSize.width()) * pixelSize.height() * 4;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() != bytes)
        return QImage();
    const Header expected = HeaderFor(picturePath, pixelSize);
    Header header {};
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(&header, &expected, sizeof header) != 0)
        return QImage();
    // Read, not mapped: a mapping of a file cut short by someone else would
    // crash the program when touched. RGB32 rows have no padding.
    QImage image(pixelSize, QImage::Format_RGB32);
    if (image.isNull() || image.sizeInBytes() != bytes - HeaderBytes
        || file.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return QImage();
    return image;
}

bool KeepIsland(const QString &picturePath, const QImage &image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32 || IslandCacheFolder().isEmpty()
        || !QDir().mkpath(IslandCacheFolder()))
        return false;
    RemoveOldSizes();
    const Header header = HeaderFor(picturePath, image.size());
    // RGB32 rows have no padding, so the pixels go as one run, as they are read.
    const QByteArray bytes = QByteArray(reinterpret_cast<const char *>(&header), sizeof header)
                             + QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()),
                                                       image.sizeInBytes());
    // Whole or not at all: a torn file would draw a torn island.
    return WriteWholeFile(KeptPath(picturePath, image.size()), bytes);
}
