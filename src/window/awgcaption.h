#pragma once
// The magnet-wire key's caption names the insulation build in force.
namespace vel {

class frm_Ostrel;

void showInsulationBuild(frm_Ostrel &w);

} // namespace vel
