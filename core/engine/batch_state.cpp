#include "core/engine/batch_state.h"

CBatchState* g_pConvProg = nullptr;
