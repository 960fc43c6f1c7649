#include "probe.h"

#include "platform/data/reflection.h"

ATELIER_REGISTER(test::Probe)
