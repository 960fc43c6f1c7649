#include "probe.h"

ATELIER_REGISTER(test::Probe)
