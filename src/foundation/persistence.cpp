/*
 * Ties an object's life to scene loads or to a timer: DontDestroyOnload keeps the whole tree from
 * its root, while DeadTime destroys just its own node after Time seconds.
 */
#include "foundation/persistence.h"

#include "engine/routine/routine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace foundation {
namespace {

engine::Routine destroyAfter(engine::Node& node, float seconds) {
    co_await engine::seconds(seconds);
    node.destroy();
}

}  // namespace

void DontDestroyOnload::awake() {
    node().root().keepAcrossLoads();
}

void DeadTime::configure(const engine::Fields& fields) {
    fields.allowOnly({"Time"});
    Time = fields.number("Time", 1);
}

void DeadTime::start() {
    startRoutine(destroyAfter(node(), Time));
}

}  // namespace foundation
