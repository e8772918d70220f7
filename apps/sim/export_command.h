// `brigade-sim export URL --name NAME [--out FILE]`: the board of a link as a template file.
#pragma once

int ExportCommand(int argc, char** argv);
