// Registration of the live proof's component types.
#pragma once

void RegisterProofComponents();
