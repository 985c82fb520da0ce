// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

typedef struct _CdIo CdIo_t;

namespace morrowtone {

struct DiscToc;

struct CdioCloser {
    void operator()(CdIo_t *cdio) const;
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

// Opens a drive or a disc image (.cue, .toc, .nrg, .iso) with libcdio's
// messages silenced. Null when it cannot be opened.
CdioHandle openCdio(const QString &devicePath);

// The table of contents of an opened drive or image, or nothing without a
// readable disc.
std::optional<DiscToc> readDiscToc(CdIo_t *cdio);
// The same for a drive or image path; nothing when there is no such device.
// May take seconds on a real drive.
std::optional<DiscToc> readDiscToc(const QString &devicePath);

// The CD drives of this machine in libcdio's order (/dev/sr0, ...).
QStringList cdDevices();

} // namespace morrowtone
