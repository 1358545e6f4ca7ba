// The one shared instance of the grid tables, evaluated at compile time.
#include "rater/grid_tables.h"

namespace rater {
namespace {

constexpr GridTables makeGridTables() {
    GridTables tables{};
    fillGridTables(tables);
    return tables;
}

}  // namespace

// Constant-initialised: no start-up order or first-use race to worry about.
constexpr GridTables kSharedGridTables = makeGridTables();

int buildGridTables() {
    constexpr int kBuilt = 0;
    static_cast<void>(gridTables());
    return kBuilt;
}

}  // namespace rater
