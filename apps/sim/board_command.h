// `brigade-sim board DESCRIPTION.json --name NAME [--out FILE]`: a board written from a short
// description (game/model/board_description.h) as a template file of the content folder.
#pragma once

int BoardCommand(int argc, char** argv);
