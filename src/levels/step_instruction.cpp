/*
 * Copies its own string into a text widget each time its object is enabled, so the instruction
 * enabled last is the one shown.
 */
#include "levels/step_instruction.h"

#include "platform/data/reflection.h"
#include "platform/data/required.h"

namespace game {

void StepInstruction::OnEnable() {
    if (engine::requireSet(*this, line, "line")) line->text = text;
}

void StepInstruction::reflect(engine::Reflector<StepInstruction>& r) {
    r.field("line", &StepInstruction::line).required();
    r.field("text", &StepInstruction::text);
}

ATELIER_REGISTER(StepInstruction)

}  // namespace game
