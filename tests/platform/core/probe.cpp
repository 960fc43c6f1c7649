/*
 * Lists the fields and operations of the probe that scene files can name, and registers the type
 * so that the loader can create it from "test::Probe".
 */
#include "probe.h"

#include "platform/data/reflection.h"

void test::Probe::reflect(engine::Reflector<Probe>& r) {
    r.field("label", &Probe::label);
    r.field("count", &Probe::count);
    r.field("speed", &Probe::speed);
    r.field("target", &Probe::target);
    r.field("peer", &Probe::peer);
    r.field("targets", &Probe::targets);
    r.field("onPoke", &Probe::onPoke);
    r.operation("Poke", &Probe::Poke);
    r.operation("SetCount", &Probe::SetCount);
    r.operation("SetSpeed", &Probe::SetSpeed);
}

ATELIER_REGISTER(test::Probe)
