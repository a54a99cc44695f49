// Counts every allocation made through operator new, so that a benchmark can
// report its allocations per run: equal counts for a run of 1970 search
// passes and one of 2 × 70000 show that the search loop allocates nothing.
#pragma once

long allocationCount();
