// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdio_util.h"

#include "disc_toc.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>

#include <QFile>

#include <mutex>

namespace morrowtone {

namespace {

// Discards every libcdio log message.
void quietLog(cdio_log_level_t, const char *) {}

void silenceCdio()
{
    static std::once_flag once;
    // call_once installs the handler a single time, even when openCdio and cdDevices run at once
    // on several threads.
    std::call_once(once, [] { cdio_log_set_handler(quietLog); });
}

} // namespace

void CdioCloser::operator()(CdIo_t *cdio) const { cdio_destroy(cdio); }

CdioHandle openCdio(const QString &devicePath)
{
    silenceCdio();
    // An empty path gives a null handle without asking libcdio, so readDiscToc then returns
    // nothing.
    if (devicePath.isEmpty())
        return CdioHandle();
    // Converts to the local 8-bit file-name encoding that libcdio expects.
    const QByteArray path = QFile::encodeName(devicePath);
    // libcdio's image parsers keep state between calls (strtok), so two
    // opens on different threads must not overlap.
    static std::mutex openMutex;
    std::lock_guard lock(openMutex);
    return CdioHandle(cdio_open(path.constData(), DRIVER_UNKNOWN));
}

std::optional<DiscToc> readDiscToc(CdIo_t *cdio)
{
    if (!cdio)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    // A disc whose first track or count is unknown, or that has no tracks, has no usable table.
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return std::nullopt;
    DiscToc toc;
    // The numbers run from first to first+count-1, so first 1 and count 12 give tracks 1..12. One
    // track with an unknown start drops the whole table.
    for (int number = first; number < first + count; ++number) {
        const lsn_t start = cdio_get_track_lsn(cdio, track_t(number));
        if (start == CDIO_INVALID_LSN)
            return std::nullopt;
        toc.tracks.push_back({number, start, cdio_get_track_format(cdio, track_t(number)) == TRACK_FORMAT_AUDIO});
    }
    // The lead-out sector ends the last track, for trackLength and playRange.
    const lsn_t leadOut = cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK);
    if (leadOut == CDIO_INVALID_LSN)
        return std::nullopt;
    toc.leadOutSector = leadOut;
    return toc;
}

std::optional<DiscToc> readDiscToc(const QString &devicePath)
{
    // The handle is closed on return; the table is a separate value that outlives it.
    const CdioHandle cdio = openCdio(devicePath);
    return readDiscToc(cdio.get());
}

QStringList cdDevices()
{
    silenceCdio();
    QStringList devices;
    char **list = cdio_get_devices(DRIVER_DEVICE);
    // The list ends at a null entry, and a null list adds nothing.
    for (char **device = list; device && *device; ++device)
        devices.append(QFile::decodeName(*device));
    cdio_free_device_list(list);
    return devices;
}

} // namespace morrowtone
