/*
 * Builds the table of groups anew on each call, by calling each group's function.
 */
#include "admin.h"

namespace facets::service::admin {

std::vector<CommandGroup> commandGroups() {
  return {studentCommands(), branchCommands(), linkCommands(),
          tokenCommands(),   progressCommands(), teacherCommands(), schemaCommands()};
}

}  // namespace facets::service::admin
