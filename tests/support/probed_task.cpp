// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/probed_task.h"

#include "core/batch/source_probe.h"
#include "core/batch/task_builder.h"

CConversionTask ProbedTask(const QString& path)
{
    // The name is the text after the last slash, or the whole path when there is none; `info` is
    // filled in place by the probe.
    const QString name = path.section(u'/', -1);
    FileItemInfo info;
    info.m_nType = FileTypeOf(name);
    ProbeAudioHeader(path, info);
    return BuildConversionTask(path, name, info);
}
