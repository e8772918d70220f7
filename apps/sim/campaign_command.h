// `brigade-sim campaign --bot`: the level catalogue in order from a fresh save, played by the bot.
#pragma once

// argv holds the options after "campaign": --bot [--days N] [--seed N] [--speed X]. One line per
// board and a summary; returns 0 when every board was won, 1 otherwise, 2 on a usage fault.
int CampaignCommand(int argc, char** argv);
