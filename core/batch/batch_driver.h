// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_state.h"

#include <QString>

// Converts batch.m_tasks, reporting through `batch`: in list order, up to m_nJobs files at once, each in a
// pipeline of its own, the first on the calling thread. Each file's block of log lines is reported whole and
// in list order. Output names are settled by creating the file, in list order among the files that want the
// same name, and outside any lock the other pipelines wait on; a file whose conversion fails is removed again, a
// cancelled one with audio in it stays. After a failure no new file starts, unless m_bKeepGoing: then only that file
// fails. Each task's result is set as its file ends. A batch with anything skipped, failed or warned says so in one
// summary line at its end; one with a failed file ends stopped. Each pipeline has rings of its own, freed when its last
// stage has ended.
void RunBatch(CBatchState& batch);

// Ends the batch as an error: for a batch thread that cannot be created, or anything escaping the batch.
void FailBatch(CBatchState& batch);

// A path built as "base (n).ext", n = 2, 3, ..., at which nothing exists yet, not even a link to nothing.
QString MakeUniqueName(const QString& path);
