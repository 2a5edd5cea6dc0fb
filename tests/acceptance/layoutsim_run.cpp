/*
 * Runs layoutsim through RunChild and repacks the result, by position, as a LayoutsimRun.
 */
#include "layoutsim_run.h"

#include "support/child_process.h"

LayoutsimRun RunLayoutsim(const std::vector<std::string> &arguments)
{
    const ChildRun child = RunChild(LAYOUTSIM_EXE, arguments);
    return {child.Started, child.Status, child.Out, child.Err};
}
