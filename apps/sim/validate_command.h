// brigade-sim validate [--content DIR]: checks all content, one line per fault.
#pragma once

int ValidateCommand(int argc, char** argv);
