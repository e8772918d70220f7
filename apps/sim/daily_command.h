// `brigade-sim daily`: the board of the day of a date (or of a run of dates), made, proved by
// the human-handed bot and described: name, hash, the bot's result, the time it took.
#pragma once

int DailyCommand(int argc, char** argv);
