// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/conversion_task.h"

#include <QString>

// A task built as the convert command builds it: typed by its name, its header probed (whatever the probe
// finds, also nothing), then made with the current settings.
CConversionTask ProbedTask(const QString& path);
