/*
 * Overwrites the ten Module1 tables with one value, so a test can tell afterwards which bytes were
 * written.
 */
#pragma once
// Fills every byte of every declared table, spare rows and columns included.
#include <cstdint>
#include <cstring>

#include "model/Module1.h"

inline void FillAllTables(uint8_t v)
{
    using namespace Module1;
    // sizeof needs the array itself: through a pointer it would cover only a few bytes.
    std::memset(DataPst, v, sizeof DataPst);
    std::memset(DataSng, v, sizeof DataSng);
    std::memset(DataSet, v, sizeof DataSet);
    std::memset(DataSw, v, sizeof DataSw);
    std::memset(DataPgTtl, v, sizeof DataPgTtl);
    std::memset(DataSys, v, sizeof DataSys);
    std::memset(DataDevTtl, v, sizeof DataDevTtl);
    std::memset(DataDevInfo, v, sizeof DataDevInfo);
    std::memset(DataGlb, v, sizeof DataGlb);
    std::memset(DataSec, v, sizeof DataSec);
}
